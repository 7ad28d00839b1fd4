#include "strategy/corridas/fontes_estudos.h"

#include "strategy/corridas/leituras_macd.h"
#include "strategy/corridas/leituras_osciladores.h"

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

const FonteLeituras* FonteDoPainelPreco(const std::string&) { return nullptr; }

SlotCorrida SlotDoEstudo(int painel, const std::string& estudo, const std::string& ajuste) {
  SlotCorrida s;
  s.painel = painel;
  s.estudo = estudo;
  if (painel < 3 && estudo == "DMI") {
    // The DMI reads the setting of its signal mode: the source keeps it.
    s.ajuste = ajuste;
    s.dono = std::make_shared<LinhasDMI>(ModoDMIDoTexto(ajuste));
    s.fonte = s.dono.get();
  } else {
    s.fonte = painel < 3 ? FonteDoPainelAuxiliar(estudo) : FonteDoPainelPreco(estudo);
  }
  return s;
}

}  // namespace qv
