/*
 * Handles clicks on the auxiliary panes: closing or reducing one, asking a stored study's
 * parameters again, and bringing menu marks and strategy in line with a layout. The studies live
 * in the configuration store by window and pane, so closing a pane first rewrites the stored slots
 * and then hands the new layout number to the window. Close, reduce and reload stop while the
 * window's ticker is disabled; the layout handler makes no such check. Layouts 5 and 8 count as
 * two panes, 6 and 9 as three.
 */
#include "studies/botoes_paineis.h"

#include "chart/carga/chaves_grafico.h"
#include "chart/pintura/menus_pintura.h"
#include "studies/paineis_auxiliares.h"
#include "chart/pintura/sinais_estrategia.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "studies/menu_estudos.h"
#include "studies/texto_estudo_painel.h"
#include "indicadores/tabela_estudos.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

namespace qv {

namespace {

constexpr std::string_view kSecoesExecutor[] = {"execEstPers", "execEstPers-Param", "execEstPers-Results",
                                                "execEstPers-ResultsGLOB"};

// Window 2, pane 1 gives "2-1_1"; the same key names the record in each runner section and the
// .eep file.
std::string ChaveExecutor(int janela, int painel) {
  return std::to_string(janela) + "-1_" + std::to_string(painel);
}

std::string LeTexto(int janela, int painel) {
  return LeConfig(kAplicacao, SecaoEstudoPainel(painel), ChaveEstudoPainel(janela));
}
void GravaTexto(int janela, int painel, const std::string& t) {
  GravaConfig(kAplicacao, SecaoEstudoPainel(painel), ChaveEstudoPainel(janela), t);
}

// Overwrites the target's records and leaves the source in place, so callers move the lower pane
// first and then free the last slot.
void MoveExecutor(int janela, int de, int para) {
  for (std::string_view s : kSecoesExecutor)
    GravaConfig(kAplicacao, s, ChaveExecutor(janela, para), LeConfig(kAplicacao, s, ChaveExecutor(janela, de)));
}

void LiberaExecutor(int janela, int painel) {
  // Taking the error code keeps a failed removal from throwing, so the stored records are still
  // erased.
  std::error_code erro;
  std::filesystem::remove(PastaPrograma() + "/" + ChaveExecutor(janela, painel) + ".eep", erro);
  for (std::string_view s : kSecoesExecutor) ApagaConfig(kAplicacao, s, ChaveExecutor(janela, painel));
}

void GravaReduzido(int janela, int painel, bool reduzido) {
  GravaConfig(kAplicacao, kSecaoPainelReduzido, ChavePainelReduzido(janela, painel), reduzido ? "1" : "0");
}

bool Travada(JanelaEstudos& j) {
  if (j.TickerHabilitado()) return false;
  j.Caixas().Mensagem(kTravadaEstrategia, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
  return true;
}

}  // namespace

std::string ChavePainelReduzido(int janela, int painel) {
  return std::to_string(janela) + "-" + std::to_string(painel);
}

// Both limits are exclusive: on a flat strip 466 closes and 465 does not; on an upright one 254
// closes and 255 does not.
bool CliqueFecha(bool deitada, int posicao) { return deitada ? posicao > 465 : posicao < 255; }

int FechaPainel(int n, int painel, int L) {
  const bool dois = L == 5 || L == 8;
  const bool tres = L == 6 || L == 9;
  const int tresParaDois = L == 6 ? 5 : 8;
  switch (painel) {
    case 0:
      if (L >= 0 && L <= 3) return 0;
      if (dois) {
        // Both texts are read before either is written because the slots swap: the closed study's
        // text ends in slot 1 instead of being erased.
        const std::string t0 = LeTexto(n, 0), t1 = LeTexto(n, 1);
        GravaTexto(n, 0, t1);
        GravaTexto(n, 1, t0);
        MoveExecutor(n, 1, 0);
        LiberaExecutor(n, 1);
        return 2;
      }
      if (tres) {
        const std::string t0 = LeTexto(n, 0), t1 = LeTexto(n, 1), t2 = LeTexto(n, 2);
        GravaTexto(n, 0, t1);
        GravaTexto(n, 1, t2);
        GravaTexto(n, 2, t0);
        // Pane 1 has to move out before pane 2 is copied over its records. With texts A, B, C the
        // slots become B, C, A, and layout 6 becomes 5 or 9 becomes 8.
        MoveExecutor(n, 1, 0);
        MoveExecutor(n, 2, 1);
        LiberaExecutor(n, 2);
        return tresParaDois;
      }
      // Other layouts, such as 4, come back unchanged, and the click handler then applies nothing.
      return L;
    case 1:
      if (dois) return 2;
      if (tres) {
        const std::string t1 = LeTexto(n, 1), t2 = LeTexto(n, 2);
        GravaTexto(n, 1, t2);
        GravaTexto(n, 2, t1);
        MoveExecutor(n, 2, 1);
        LiberaExecutor(n, 2);
        return tresParaDois;
      }
      return L;
    case 2:
      return tres ? tresParaDois : L;
    default:
      return L;
  }
}

void picFech_Click(JanelaEstudos& j, int painel, bool deitada, int posicao) {
  if (painel < 0 || painel > 2 || Travada(j)) return;
  const int L = j.Layout();
  if (CliqueFecha(deitada, posicao)) {
    const int novo = FechaPainel(j.NumJanela(), painel, L);
    if (novo != L) j.DefineLayout(novo);
    return;
  }
  // Tested after the close zone, so a pane in these layouts can still be closed.
  if (L == 8 || L == 9) {
    j.Caixas().Mensagem(kVerticalIndisponivel, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
    return;
  }
  const bool reduzido = !j.Reduzido(painel);
  j.DefineReduzido(painel, reduzido);
  GravaReduzido(j.NumJanela(), painel, reduzido);
  j.OrganizaPaineis();
  j.MaxMin();
  j.FocoP();
}

void picReload_Click(JanelaEstudos& j, DialogoPainelAlvo& alvo, int painel, RecursosEstudos* r) {
  // Index 3 passes here, unlike in the close handler, because CarregaEstudo stores one study under
  // slot 3.
  if (painel < 0 || painel > 3 || Travada(j)) return;
  const std::string texto = LeTexto(j.NumJanela(), painel);
  if (texto.empty()) return;
  const LeituraEstudoPainel lido = LeEstudoPainel(texto);
  if (!lido.estudo) {
    j.Caixas().Mensagem(kEstudoPainelInvalido, kTituloValorInvalido, BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  if (lido.estudo->personalizado) {
    if (!r) return;
    if (const auto carregado = r->Generico(j, lido.estudo->nome, painel, true))
      GravaEstudoPers(j, lido.estudo->nome, *carregado, false);
    return;
  }
  // With a non-empty name and an index below 4, CarregaEstudo skips the pane choice and ignores
  // the empty menu caption.
  CarregaEstudo(j, alvo, {}, lido.estudo->nome, painel);
}

void cboGraf2_Click(JanelaEstudos& j) {
  const int L = j.Layout();
  const int n = j.NumJanela();
  if (L == 8 || L == 9)
    for (int k = 0; k < 3; ++k) {
      j.DefineReduzido(k, false);
      GravaReduzido(n, k, false);
    }
  MenusPintura& m = j.Menus();
  // The items of the pane studies of the table, and the price/earnings
  // study's, which has no row; each pane tag marks the items of its study.
  std::vector<ItemMenu*> itens{&m.mnuOsc[6]};
  std::vector<std::pair<std::string_view, std::vector<ItemMenu*>>> marcas{{"Ind. PL", {&m.mnuOsc[6]}}};
  for (const DescricaoEstudo& e : TabelaEstudos()) {
    if (!e.DoPainel()) continue;
    std::vector<ItemMenu*> doEstudo;
    for (std::string_view menu : e.menus)
      if (ItemMenu* item = ItemDoMenu(m, menu)) {
        doEstudo.push_back(item);
        // An item shared by several studies enters this list once, while each study keeps it in
        // its own.
        if (std::find(itens.begin(), itens.end(), item) == itens.end()) itens.push_back(item);
      }
    marcas.emplace_back(e.tag, std::move(doEstudo));
  }
  for (ItemMenu* i : itens)
    if (i->tag.empty()) i->tag = "0";
  // A study in a hidden pane gives no strategy signals; it stays out until
  // the strategy sets its masks again, even once the pane shows again.
  if (L == 0 || L == 10) {
    for (ItemMenu* i : itens) i->marcado = false;
    for (int k = 0; k < 3; ++k) j.TiraDaEstrategia(k);
  } else {
    for (int k = 0; k < 3; ++k) {
      const bool visivel = j.PainelVisivel(k);
      if (!visivel) {
        j.TiraDaEstrategia(k);
        j.DefineReduzido(k, false);
        // Until the window has started, the stored reduced state is left untouched; only the one
        // in memory is reset.
        if (j.Iniciada()) GravaReduzido(n, k, false);
      }
      const std::string tag = j.TagPainel(k);
      for (const auto& [nome, alvo] : marcas)
        if (nome == tag)
          for (ItemMenu* i : alvo) i->marcado = visivel;
    }
  }
  j.FocoP();
  GravaConfig(kAplicacao, kSecaoPref, ChaveLayoutPaineis(n), std::to_string(L));
}

}  // namespace qv
