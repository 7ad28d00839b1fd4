#include "chart/pintura/paineis_auxiliares.h"

#include "chart/pintura/estado_sinais_grafico.h"
#include "platform/aplicacao.h"
#include "chart/pintura/apoio_pintura.h"
#include "platform/numeros.h"
#include "platform/textos.h"

#include <string_view>

namespace qv {

namespace {

std::string Secao(int slot) { return "P2(" + std::to_string(slot) + ")"; }
std::string Chave(const ContextoPintura& c) { return std::to_string(c.j.grafico.valores.janela) + "-1"; }

void Marca(ItemMenu& item, int slot) {
  item.marcado = true;
  item.tag = std::to_string(slot);
}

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

// A painter of a pane study, as the dispatch calls it.
using PintorPainel = void (ServicosPaineis::*)(ContextoPintura&, double, int) const;

// A service that throws does not stop the dispatch (the item is still set,
// as it follows the call).
void PassoOsciladores(ContextoPintura& c, const ServicosPaineis& s) {
  MenusPintura& m = c.j.menus;
  const double W = c.W;
  for (int k = 0; k <= 2; ++k) {
    const std::string secao = Secao(k);
    const std::string chave = Chave(c);
    std::string texto = c.j.config.Le(kAplicacao, secao, chave);
    if (!c.j.controles.p2Mostrado[static_cast<size_t>(k)] || Contem(texto, ":")) continue;
    if (texto.empty()) c.j.config.Grava(kAplicacao, secao, chave, c.j.config.Le(kAplicacao, secao, "1"));
    // Every test reads the text afresh, so the value just taken over counts.
    auto testa = [&](std::string_view nome) { return Contem(c.j.config.Le(kAplicacao, secao, chave), nome); };
    auto simples = [&](std::string_view nome, ItemMenu& item, PintorPainel pintor) {
      if (testa(nome)) {
        Protegido([&] { (s.*pintor)(c, W, k); });
        Marca(item, k);
      } else {
        LimpaSeDepois(item, k);
      }
    };

    simples("Índice de Força Relativa - IFR", m.mnuOsc[2], &ServicosPaineis::DesenhaIFR);
    if (testa("Histograma MACD")) {
      Protegido([&] { s.DesenhaMACD(c, W, true, false, k); });
      Marca(m.mnuHisto, k);
    } else {
      LimpaSeDepois(m.mnuHisto, k);
      if (testa("MACD")) {
        Protegido([&] { s.DesenhaMACD(c, W, false, true, k); });
        Marca(m.mnuMACD, k);
      } else {
        LimpaSeDepois(m.mnuMACD, k);
      }
    }
    if (testa("M_ACD e Histograma M_ACD")) {
      Protegido([&] { s.DesenhaMACD(c, W, true, true, k); });
      Marca(m.mnuMACD, k);
      Marca(m.mnuHisto, k);
    }
    auto estocastico = [&](std::string_view nome, ItemMenu& item, int modo) {
      if (testa(nome)) {
        Protegido([&] { s.CalculaEstocastico(c, W, modo, k); });
        Marca(item, k);
      } else {
        LimpaSeDepois(item, k);
      }
    };
    estocastico("Estocástico Lento", m.mnuOsc[0], 1);
    estocastico("Estocástico Rápido", m.mnuOsc[1], 0);
    simples("Momento", m.mnuOsc[3], &ServicosPaineis::DesenhaMomento);
    simples("On Balance Volume - OBV", m.mnuOsc[4], &ServicosPaineis::CalculaOBV);
    simples("Oscilador Didi", m.mnuOsc[7], &ServicosPaineis::DesenhaOscDidi);
    simples("Índice de Força (Elder)", m.mnuOsc[8], &ServicosPaineis::DesenhaIFElder);
    simples("Commodity Channel Index (CCI)", m.mnuOsc[10], &ServicosPaineis::CalculaCCI);
    simples("Movimento Direcional - DMI", m.mnuDMI, &ServicosPaineis::CalcDMI);
    simples("Trix", m.mnuTrix, &ServicosPaineis::DesenhaTrix);
  }
}

std::string SemDoisPontos(std::string legenda) {
  for (size_t p; (p = legenda.find(": ")) != std::string::npos;) legenda.erase(p, 2);
  return legenda;
}

void PassoPersonalizados(ContextoPintura& c, EstadoSinaisGrafico& e) {
  MenusPintura& m = c.j.menus;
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
        Protegido([&] { e.servicos->z2_Generico(c, c.W, SemDoisPontos(item.legenda), slot); });
        if (slot < 0 || slot > 3) slot = k;
        Marca(item, slot);
      }
  }
}

}  // namespace

namespace {

class SemJanela : public ServicosPaineis {
 public:
  void DesenhaIFR(ContextoPintura&, double, int) const override {}
  void DesenhaMomento(ContextoPintura&, double, int) const override {}
  void CalculaOBV(ContextoPintura&, double, int) const override {}
  void DesenhaOscDidi(ContextoPintura&, double, int) const override {}
  void DesenhaIFElder(ContextoPintura&, double, int) const override {}
  void CalculaCCI(ContextoPintura&, double, int) const override {}
  void CalcDMI(ContextoPintura&, double, int) const override {}
  void DesenhaTrix(ContextoPintura&, double, int) const override {}
  void DesenhaMACD(ContextoPintura&, double, bool, bool, int) const override {}
  void CalculaEstocastico(ContextoPintura&, double, int, int) const override {}
  void z2_Generico(ContextoPintura&, double, const std::string&, int&) const override {}
  void DesenhaSuperIndex(ContextoPintura&, double, const std::string&, int) const override {}
  void DesenhaSinalContratos(ContextoPintura&, double, const std::string&, int) const override {}
  void MarcaGaps(ContextoPintura&, double) const override {}
  void ProcessaStratX(ContextoPintura&) const override {}
};

}  // namespace

const ServicosPaineis& PaineisSemJanela() {
  static const SemJanela servicos{};
  return servicos;
}

std::string TextoPainel(const ContextoPintura& c, int slot) {
  return c.j.config.Le(kAplicacao, Secao(slot), Chave(c));
}

void DespachaPaineis(ContextoPintura& c) {
  // Without the window's state there are no painters to call; the menus are
  // still brought into line.
  EstadoSinaisGrafico semEstado;
  EstadoSinaisGrafico& e = c.j.sinaisGrafico ? *c.j.sinaisGrafico : semEstado;
  PassoOsciladores(c, *e.servicos);
  PassoPersonalizados(c, e);
}

}  // namespace qv
