#include "strategy/corridas/fontes_estudos.h"

#include <charconv>
#include <cmath>

#include "common/chaves_config.h"
#include "indicadores/tabela_estudos.h"
#include "platform/aplicacao.h"
#include "strategy/corridas/leituras_compostos.h"
#include "strategy/corridas/leituras_estudo_pers.h"

#include "strategy/corridas/leituras_macd.h"
#include "strategy/corridas/leituras_osciladores.h"
#include "strategy/corridas/leituras_preco.h"
#include "chart/pintura/parametros_estrategia.h"

namespace qv {

namespace {

// The source of a reading that takes no setting; null for the others and for
// a study no run reads.
const FonteLeituras* FonteDaLeitura(LeituraCorrida leitura, int CV) {
  static const LinhasMACD macd;
  static const LinhasTrix trix;
  static const AgulhasOscDidi didi;
  static const NiveisIFR ifr;
  static const NiveisCCI cci;
  static const NiveisEstocastico lento(true), rapido(false);
  static const PontosSar sar;
  static const AtivadorHiLo hiloComprado(0), hiloVendido(1);
  switch (leitura) {
    case LeituraCorrida::LinhasMACD:
      return &macd;
    case LeituraCorrida::LinhasTrix:
      return &trix;
    case LeituraCorrida::AgulhasOscDidi:
      return &didi;
    case LeituraCorrida::NiveisIFR:
      return &ifr;
    case LeituraCorrida::NiveisCCI:
      return &cci;
    case LeituraCorrida::NiveisEstocasticoLento:
      return &lento;
    case LeituraCorrida::NiveisEstocasticoRapido:
      return &rapido;
    case LeituraCorrida::PontosSar:
      return &sar;
    case LeituraCorrida::AtivadorHiLo:
      return CV == 1 ? &hiloVendido : &hiloComprado;
    case LeituraCorrida::Nenhuma:
    case LeituraCorrida::Veredicto:
    case LeituraCorrida::LinhasDMI:
    case LeituraCorrida::DivergenciaHistograma:
    case LeituraCorrida::DivergenciaMACDeHistograma:
    case LeituraCorrida::AgulhadasDidi:
      break;
  }
  return nullptr;
}

// How a run reads the study of pane `painel`: by the pane's tag on an
// auxiliary pane, by the strategy window's name on the price pane.
LeituraCorrida LeituraDoSlot(int painel, const std::string& estudo) {
  const DescricaoEstudo* e = painel < 3 ? EstudoDaEtiqueta(estudo) : EstudoDaEstrategia(estudo);
  return e ? e->leitura : LeituraCorrida::Nenhuma;
}

bool HistogramaMACD(LeituraCorrida l) {
  return l == LeituraCorrida::DivergenciaHistograma || l == LeituraCorrida::DivergenciaMACDeHistograma;
}

}  // namespace

const FonteLeituras* FonteDoPainelAuxiliar(const std::string& tagPainel) {
  return FonteDaLeitura(LeituraDoSlot(0, tagPainel), 0);
}

// The tops and bottoms are an automatic study, not a row of the table.
const FonteLeituras* FonteDoPainelPreco(const std::string& estudo, int CV) {
  static const PivosTopoFundo toposFundos;
  if (estudo == "Topos e Fundos") return &toposFundos;
  return FonteDaLeitura(LeituraDoSlot(3, estudo), CV);
}

namespace {

// The attenuator as text, the same in every locale and read back whole.
std::string TextoAtenue(double v) {
  char b[32];
  const auto r = std::to_chars(b, b + sizeof b, v);
  return std::string(b, r.ptr);
}

// An attenuator that does not read back is off, as the window leaves it.
double AtenueDoTexto(const std::string& t) {
  double v = -20;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
  return r.ec == std::errc() && std::isfinite(v) ? v : -20;
}

}  // namespace

std::string AjusteDoEstudo(int painel, const std::string& estudo, const JanelaPintura& j) {
  const LeituraCorrida l = LeituraDoSlot(painel, estudo);
  if (l == LeituraCorrida::LinhasDMI) return j.config.Le(kAplicacao, kSecaoPref, kChaveConfigDMI);
  if (HistogramaMACD(l)) return TextoAtenue(ParametrosDe(j.partes).Atenue);
  // The needles follow the averages the Didi menu draws: exponential only
  // when the simple ones are off.
  if (l == LeituraCorrida::AgulhadasDidi) return !j.menus.mnuDidi[0] && j.menus.mnuDidi[1] ? "1" : "0";
  return AjusteDoEstudoPers(j, estudo, painel);
}

SlotCorrida SlotDoEstudo(int painel, const std::string& estudo, const std::string& ajuste, int CV) {
  SlotCorrida s;
  s.painel = painel;
  s.estudo = estudo;
  const LeituraCorrida l = LeituraDoSlot(painel, estudo);
  if (l == LeituraCorrida::LinhasDMI) {
    // The DMI reads the setting of its signal mode: the source keeps it.
    s.ajuste = ajuste;
    s.dono = std::make_shared<LinhasDMI>(ModoDMIDoTexto(ajuste));
  } else if (HistogramaMACD(l)) {
    s.ajuste = ajuste;
    s.dono = std::make_shared<DivergenciaHistograma>(l == LeituraCorrida::DivergenciaMACDeHistograma,
                                                     AtenueDoTexto(ajuste));
  } else if (painel < 3) {
    s.dono = FonteDoComposto(estudo, CV);
  } else if (l == LeituraCorrida::AgulhadasDidi) {
    s.ajuste = ajuste == "1" ? "1" : "0";
    s.dono = std::make_shared<AgulhadasDidiPreco>(s.ajuste == "1");
  }
  // A custom study is known by its setting, which holds the whole study.
  if (!s.dono && (s.dono = FonteDoEstudoPers(ajuste))) s.ajuste = ajuste;
  s.fonte = s.dono ? s.dono.get() : painel < 3 ? FonteDoPainelAuxiliar(estudo) : FonteDoPainelPreco(estudo, CV);
  return s;
}

}  // namespace qv
