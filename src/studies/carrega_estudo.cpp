#include "studies/carrega_estudo.h"

#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/menus_pintura.h"
#include "common/chaves_config.h"
#include "indicadores/tabela_estudos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "studies/niveis_paineis.h"
#include "studies/parametros_estudo.h"
#include "studies/texto_estudo_painel.h"

#include <cmath>

namespace qv {

namespace {

// Why a load stopped: the message of its one failure path.
struct Recusa {
  std::string_view mensagem;
};

std::string SemEComercial(std::string t) {
  for (size_t p; (p = t.find('&')) != std::string::npos;) t.erase(p, 1);
  return t;
}

std::string AparaNome(std::string nome) {
  if (!nome.empty() && nome[0] == '.' && nome.find('(') != std::string::npos &&
      nome.find("(Eng") == std::string::npos && nome.find("Super MMS") == std::string::npos) {
    const size_t p = nome.find(" (");
    if (p != std::string::npos) nome.erase(p);
  }
  return nome;
}

// An answer read by the regional number rules to the nearest whole number
// (a half to the even neighbour); no number, or a cancelled box, refuses.
int Inteiro(const std::optional<std::string>& resposta) {
  if (!resposta) throw Recusa{kApenasInteiros};
  const auto v = LeNumero(*resposta);
  if (!v || !std::isfinite(*v)) throw Recusa{kApenasInteiros};
  const double r = std::nearbyint(*v);
  if (r < -32768 || r > 32767) throw Recusa{kApenasPositivas};
  return static_cast<int>(r);
}

bool Mostra(const ItemMenu& item, int painel) { return item.marcado && item.tag == std::to_string(painel); }

}  // namespace

int LayoutMostraPainel(int L, int painel) {
  if (L == 10 || L == 0) L = 2;
  if (L < 5 && painel == 1) L = 5;
  if (L == 5 && painel == 2) L = 6;
  if (L == 8 && painel == 2) L = 9;
  return L;
}

std::vector<BotaoPainelAlvo> BotoesPainelAlvo(int layout) {
  switch (layout) {
    case 0: return {};
    case 5: case 8: return {{"Gráf Aux 1", 0}, {"Gráf Aux 2", 1}, {"Novo Gráfico Auxiliar", 2}};
    case 6: case 9: return {{"Gráf Aux 1", 0}, {"Gráf Aux 2", 1}, {"Gráf Aux 3", 2}};
    default: return {{"Gráf Aux 1", 0}, {"Novo Gráfico Auxiliar", 1}};
  }
}

bool OfereceConfiguracaoQD2(std::string_view titulo, std::string_view intervalo) {
  return titulo.rfind("WIN", 0) == 0 && titulo.find("(BMF)") != std::string_view::npos && intervalo == "6";
}

void CarregaEstudo(JanelaEstudos& j, DialogoPainelAlvo& alvo, const std::string& legendaMenu,
                   const std::string& estReload, int gIndex) {
  Dialogos& d = j.Caixas();
  try {
    // The study and its pane.
    std::string nome;
    int painel = 0;
    const bool direto = !estReload.empty() && gIndex < 4;
    if (direto) {
      nome = estReload;
      painel = gIndex;
    } else {
      nome = SemEComercial(legendaMenu);
      if (nome != NomeDoEstudo("DirezAvara")) {
        const auto p = LeInteiro(alvo.Botao(nome, j.Layout()));
        painel = p && *p >= 0 && *p <= 2 ? static_cast<int>(*p) : 0;
      }
    }
    const bool direz = nome == NomeDoEstudo("DirezAvara");
    if (!direz && (painel < 0 || painel > 2)) throw Recusa{kApenasPositivas};  // no level slots there
    // Ready-made study names keep only the part before " (".
    nome = AparaNome(nome);

    // Picking MACD or its histogram again for the pane that shows both
    // leaves the other one alone there.
    MenusPintura& m = j.Menus();
    const std::string_view macd = NomeDoEstudo("MACD"), histograma = NomeDoEstudo("HistogramaMACD");
    const std::string_view macdEHistograma = NomeDoEstudo("MACDeHistograma");
    if (nome == macd && !m.mnuHisto.tag.empty() && m.mnuMACD.marcado && Mostra(m.mnuHisto, painel)) {
      m.mnuMACD.marcado = false;
      m.mnuMACD.tag.clear();
      nome = histograma;
    } else if (nome == histograma && !m.mnuMACD.tag.empty() && m.mnuHisto.marcado && Mostra(m.mnuMACD, painel)) {
      m.mnuHisto.marcado = false;
      m.mnuHisto.tag.clear();
      nome = macd;
    }

    // A pane that shows MACD with its histogram is reloaded with the MACD's
    // own questions and its stored periods (writing zeros would leave the
    // MACD without periods).
    const int janela = j.NumJanela();
    const std::string secao = SecaoEstudoPainel(direz ? 3 : painel);
    const std::string chave = ChaveEstudoPainel(janela);
    const bool recarregaAmbos = nome == macdEHistograma;
    const std::string nomeRegras = recarregaAmbos ? std::string(macd) : nome;

    // The study's rules over what was remembered.
    const ParametrosEstudo p0 = PreparaParametrosEstudo(
        nomeRegras, [](const std::string& k) { return LeConfig(kAplicacao, kSecaoPrefEstudos, k); },
        LeConfig(kAplicacao, kSecaoPref, kChaveConfigDMI) == "1");
    ParametrosEstudo p = p0;
    if (recarregaAmbos) {
      const auto lido = LeEstudoPainel(LeConfig(kAplicacao, secao, chave));
      if (lido.estudo)
        for (size_t i = 0; i < 3; ++i)
          if (lido.estudo->var[i] > 0) p.var[i] = static_cast<int>(std::lround(lido.estudo->var[i]));
    }

    // The questions, unless switched off.
    if (LeConfig(kAplicacao, kSecaoPref, "mnuPergEst").empty()) {
      // The Direz Avara on the mini-index at 6 minutes first offers its
      // ready-made configuration: accepted, it is the whole answer.
      bool pronta = false;
      if (direz && OfereceConfiguracaoQD2(j.Titulo(), j.Intervalo())) {
        pronta = d.Mensagem(kPerguntaQD2, kTituloQD2, BotoesMsg::SimNao, IconeMsg::Pergunta, 1) == RespostaMsg::Sim;
        j.Legendas().FiltraSI = pronta;
        if (pronta) {
          p.var = {12, 30, 30, 6};
          DefinicaoEstrategia e = j.Estrategia();
          e.Strat = true;
          e.LoteMeu = 5;
          e.CV = 1;
          e.filtros.SemanasFiltradas = "3-";
          e.filtros.HorasFiltradas = "13-";
          j.AplicaEstrategia(e);
        }
      }
      for (size_t i = 0; i < 4 && !pronta; ++i) {
        if (p.var[i] > 0) {
          const std::string titulo = "Variável " + std::to_string(i + 1) + " - " + nome;
          p.var[i] = Inteiro(d.Entrada(p.perguntas[i], titulo, std::to_string(p.var[i])));
        }
        if (p.var[i] < 0) throw Recusa{kApenasPositivas};
      }
      auto nivel = [&](int& n, std::string_view pergunta, std::string_view titulo) {
        if (n == 0) return;
        n = Inteiro(d.Entrada(pergunta, titulo, std::to_string(n)));
        // A percentage oscillator draws its lines on a 0 to 100 scale.
        if (NiveisPercentuais(nome) && (n < 0 || n > 100)) throw Recusa{kValorInvalido};
      };
      if (!pronta) nivel(p.nivelSV, "Digite o percentual para traçar a reta de sobre-venda.", "Reta de Sobre-Venda");
      if (!pronta) nivel(p.nivelSC, "Digite o percentual para traçar a reta de sobre-compra.", "Reta de Sobre-Compra");
    }

    // The pane study text.
    EstudoPainel e;
    const bool ambos = recarregaAmbos || (nome == histograma && Mostra(m.mnuMACD, painel)) ||
                       (nome == macd && Mostra(m.mnuHisto, painel));
    e.nome = ambos ? std::string(macdEHistograma) : nome;
    for (size_t i = 0; i < 4; ++i) e.var[i] = p.var[i];
    e.nivelSV = p.nivelSV;
    e.nivelSC = p.nivelSC;
    e.extra = p.extra;
    GravaConfig(kAplicacao, secao, chave, EscreveEstudoPainel(e));
    if (!direz) {
      NiveisDaJanela().NivelSV[static_cast<size_t>(painel)] = p.nivelSV;
      NiveisDaJanela().NivelSC[static_cast<size_t>(painel)] = p.nivelSC;
    }

    // The values to propose next time.
    const std::string lembra = nomeRegras;
    for (size_t i = 0; i < 4; ++i)
      GravaConfig(kAplicacao, kSecaoPrefEstudos, lembra + "-fVar" + std::to_string(i + 1), std::to_string(p.var[i]));
    GravaConfig(kAplicacao, kSecaoPrefEstudos, lembra + "-SV", std::to_string(p.nivelSV));
    GravaConfig(kAplicacao, kSecaoPrefEstudos, lembra + "-SC", std::to_string(p.nivelSC));

    // A layout that shows the pane.
    if (!direz) {
      const int L = LayoutMostraPainel(j.Layout(), painel);
      if (L != j.Layout()) j.DefineLayout(L);
    }
    // The chart painted again.
    j.MaxMin();
  } catch (const Recusa& r) {
    d.Mensagem(r.mensagem, kTituloValorInvalido, BotoesMsg::Ok, IconeMsg::Critico);
  }
}

}  // namespace qv
