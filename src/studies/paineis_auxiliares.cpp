#include "studies/paineis_auxiliares.h"

#include "chart/janela/parte_janela.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/estudo_do_painel.h"
#include "platform/aplicacao.h"
#include "chart/pintura/apoio_pintura.h"
#include "platform/numeros.h"
#include "platform/textos.h"
#include "platform/registro.h"
#include "indicadores/tabela_estudos.h"

#include <string_view>

namespace qv {

void MarcaNoPainel(ItemMenu& item, int slot) {
  item.marcado = true;
  item.tag = std::to_string(slot);
}

namespace {

std::string Secao(int slot) { return "P2(" + std::to_string(slot) + ")"; }
std::string Chave(const ContextoPintura& c) { return std::to_string(c.j.grafico.valores.janela) + "-1"; }

// A built-in item not matched in slot k: cleared when it shows slot k or a
// later one, or when its tag is not a slot number at all.
void LimpaSeDepois(ItemMenu& item, int slot) {
  const auto tag = LeInteiro(item.tag);
  if (!tag || (item.marcado && *tag >= slot)) {
    item.marcado = false;
    item.tag.clear();
  }
}

using pintura::Protegido;

// The table's pane rows in order. A study that throws does not stop the
// dispatch (its items are still set, as they follow the call).
void PassoOsciladores(ContextoPintura& c, const std::vector<const EstudoDoPainel*>& estudos) {
  MenusPintura& m = c.j.menus;
  const double W = c.W;
  const std::span<const DescricaoEstudo> tabela = TabelaEstudos();
  for (int k = 0; k <= 2; ++k) {
    const std::string secao = Secao(k);
    const std::string chave = Chave(c);
    std::string texto = c.j.config.Le(kAplicacao, secao, chave);
    if (!c.j.controles.p2Mostrado[static_cast<size_t>(k)] || Contem(texto, ":")) continue;
    if (texto.empty()) c.j.config.Grava(kAplicacao, secao, chave, c.j.config.Le(kAplicacao, secao, "1"));
    // Every test reads the text afresh, so the value just taken over counts.
    auto testa = [&](std::string_view nome) { return Contem(c.j.config.Le(kAplicacao, secao, chave), nome); };
    for (size_t r = 0; r < tabela.size(); ++r) {
      const DescricaoEstudo& e = tabela[r];
      if (!e.DoPainel() || (!e.exclui.empty() && testa(e.exclui))) continue;
      if (testa(e.nome)) {
        if (const EstudoDoPainel* estudo = r < estudos.size() ? estudos[r] : nullptr)
          Protegido([&] { estudo->Pinta(c, W, k); });
        for (std::string_view menu : e.menus)
          if (ItemMenu* item = ItemDoMenu(m, menu)) MarcaNoPainel(*item, k);
      } else if (e.limpaMenus) {
        for (std::string_view menu : e.menus)
          if (ItemMenu* item = ItemDoMenu(m, menu)) LimpaSeDepois(*item, k);
      }
    }
  }
}

std::string SemDoisPontos(std::string legenda) {
  for (size_t p; (p = legenda.find(": ")) != std::string::npos;) legenda.erase(p, 2);
  return legenda;
}

void PassoPersonalizados(ContextoPintura& c, EstadoSinaisGrafico& e) {
  MenusPintura& m = c.j.menus;
  const EstudoNomeadoDoPainel* runner =
      e.extensoes ? e.extensoes->Extensao<EstudoNomeadoDoPainel>(kEstudoPersonalizado) : nullptr;
  for (int a = 3; a <= 9; ++a)
    for (ItemMenu& item : m.mnuEstPers[static_cast<size_t>(a)]) {
      item.marcado = false;
      item.tag.clear();
    }
  for (int k = 0; k <= 3; ++k) {
    const std::string texto = c.j.config.Le(kAplicacao, Secao(k), Chave(c));
    if (k < 3 && (!c.j.controles.p2Mostrado[static_cast<size_t>(k)] || !Contem(texto, ":"))) continue;
    // The runner may move a study to the price pane (slot 3): the rest of
    // this pane's text then follows it there; the next pane is still
    // dispatched.
    int slot = k;
    for (int a = 3; a <= 9; ++a)
      for (ItemMenu& item : m.mnuEstPers[static_cast<size_t>(a)]) {
        const std::string procura = item.legenda + "{";
        if (procura.size() < 2 || !Contem(texto, procura)) continue;
        e.avaliacaoRunner[static_cast<size_t>(slot)] = false;
        if (runner) Protegido([&] { runner->Pinta(c, c.W, SemDoisPontos(item.legenda), slot); });
        if (slot < 0 || slot > 3) slot = k;
        MarcaNoPainel(item, slot);
      }
  }
}

}  // namespace

ItemMenu* ItemDoMenu(MenusPintura& m, std::string_view nome) {
  constexpr std::string_view kOsc = "mnuOsc(";
  if (nome.starts_with(kOsc) && nome.ends_with(")")) {
    const auto i = LeInteiro(nome.substr(kOsc.size(), nome.size() - kOsc.size() - 1));
    if (i && *i >= 0 && static_cast<size_t>(*i) < m.mnuOsc.size()) return &m.mnuOsc[static_cast<size_t>(*i)];
    return nullptr;
  }
  if (nome == "mnuHisto") return &m.mnuHisto;
  if (nome == "mnuMACD") return &m.mnuMACD;
  if (nome == "mnuDMI") return &m.mnuDMI;
  if (nome == "mnuTrix") return &m.mnuTrix;
  return nullptr;
}

const ItemMenu* ItemDoMenu(const MenusPintura& m, std::string_view nome) {
  return ItemDoMenu(const_cast<MenusPintura&>(m), nome);
}

std::string TextoPainel(const ContextoPintura& c, int slot) {
  return c.j.config.Le(kAplicacao, Secao(slot), Chave(c));
}

void DespachaPaineis(ContextoPintura& c) {
  // Without the window's state there are no painters to call; the menus are
  // still brought into line.
  EstadoSinaisGrafico semEstado;
  EstadoSinaisGrafico& e = c.j.sinaisGrafico ? *c.j.sinaisGrafico : semEstado;
  PassoOsciladores(c, e.estudosPainel);
  PassoPersonalizados(c, e);
}

namespace {

// After the price-pane studies, before the composite studies (100).
class PartePaineisAuxiliares : public ParteJanela, public PassoPintura {
 public:
  MomentoPintura Momento() const override { return MomentoPintura::AposEstudos; }
  int Ordem() const override { return 50; }
  std::vector<const PassoPintura*> Passos() const override { return {this}; }
  void Executa(ContextoPintura& c) const override { DespachaPaineis(c); }
};

}  // namespace

void LigaPaineisAuxiliares(Registro& r) {
  r.CriaExtensao<ParteJanela, PartePaineisAuxiliares>("paineis_auxiliares", 0);
}

}  // namespace qv
