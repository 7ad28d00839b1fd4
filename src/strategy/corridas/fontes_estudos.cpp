#include "strategy/corridas/fontes_estudos.h"

#include <charconv>
#include <cmath>

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "strategy/corridas/leituras_compostos.h"
#include "strategy/corridas/leituras_estudo_pers.h"

#include "strategy/corridas/leituras_macd.h"
#include "strategy/corridas/leituras_osciladores.h"
#include "strategy/corridas/leituras_preco.h"

namespace qv {

const FonteLeituras* FonteDoPainelAuxiliar(const std::string& tagPainel) {
  static const LinhasMACD macd;
  static const LinhasTrix trix;
  static const AgulhasOscDidi didi;
  static const NiveisIFR ifr;
  static const NiveisCCI cci;
  static const NiveisEstocastico lento(true), rapido(false);
  if (tagPainel == "MACD") return &macd;
  if (tagPainel == "Trix") return &trix;
  if (tagPainel == "Osc Didi") return &didi;
  if (tagPainel == "IFR") return &ifr;
  if (tagPainel == "CCI") return &cci;
  if (tagPainel == "Est. Lento") return &lento;
  if (tagPainel == "Est. Rápido" || tagPainel == "Est. Rápido + Lento") return &rapido;
  return nullptr;
}

const FonteLeituras* FonteDoPainelPreco(const std::string& estudo, int CV) {
  static const PontosSar sar;
  static const AtivadorHiLo hiloComprado(0), hiloVendido(1);
  static const PivosTopoFundo toposFundos;
  if (estudo == "Parabólico SAR") return &sar;
  if (estudo == "Topos e Fundos") return &toposFundos;
  if (estudo == "HiLo Activator") return CV == 1 ? &hiloVendido : &hiloComprado;
  return nullptr;
}

namespace {

constexpr const char* kDidiAgulhada = "Didi Agulhada";

bool HistogramaMACD(const std::string& tag) { return tag == "Histo. MACD" || tag == "MACD+Histo."; }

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
  if (painel < 3 && estudo == "DMI") return j.config.Le(kAplicacao, kSecaoPref, kChaveConfigDMI);
  if (painel < 3 && HistogramaMACD(estudo)) return TextoAtenue(j.parametros.Atenue);
  // The needles follow the averages the Didi menu draws: exponential only
  // when the simple ones are off.
  if (painel == 3 && estudo == kDidiAgulhada) return !j.menus.mnuDidi[0] && j.menus.mnuDidi[1] ? "1" : "0";
  return AjusteDoEstudoPers(j, estudo, painel);
}

SlotCorrida SlotDoEstudo(int painel, const std::string& estudo, const std::string& ajuste, int CV) {
  SlotCorrida s;
  s.painel = painel;
  s.estudo = estudo;
  if (painel < 3 && estudo == "DMI") {
    // The DMI reads the setting of its signal mode: the source keeps it.
    s.ajuste = ajuste;
    s.dono = std::make_shared<LinhasDMI>(ModoDMIDoTexto(ajuste));
  } else if (painel < 3 && HistogramaMACD(estudo)) {
    s.ajuste = ajuste;
    s.dono = std::make_shared<DivergenciaHistograma>(estudo == "MACD+Histo.", AtenueDoTexto(ajuste));
  } else if (painel < 3) {
    s.dono = FonteDoComposto(estudo, CV);
  } else if (estudo == kDidiAgulhada) {
    s.ajuste = ajuste == "1" ? "1" : "0";
    s.dono = std::make_shared<AgulhadasDidiPreco>(s.ajuste == "1");
  }
  // A custom study is known by its setting, which holds the whole study.
  if (!s.dono && (s.dono = FonteDoEstudoPers(ajuste))) s.ajuste = ajuste;
  s.fonte = s.dono ? s.dono.get() : painel < 3 ? FonteDoPainelAuxiliar(estudo) : FonteDoPainelPreco(estudo, CV);
  return s;
}

}  // namespace qv
