#include "strategy/corridas/fontes_estudos.h"

#include "strategy/corridas/leituras_compostos.h"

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

SlotCorrida SlotDoEstudo(int painel, const std::string& estudo, const std::string& ajuste, int CV) {
  SlotCorrida s;
  s.painel = painel;
  s.estudo = estudo;
  if (painel < 3 && estudo == "DMI") {
    // The DMI reads the setting of its signal mode: the source keeps it.
    s.ajuste = ajuste;
    s.dono = std::make_shared<LinhasDMI>(ModoDMIDoTexto(ajuste));
  } else if (painel < 3) {
    s.dono = FonteDoComposto(estudo, CV);
  }
  s.fonte = s.dono ? s.dono.get() : painel < 3 ? FonteDoPainelAuxiliar(estudo) : FonteDoPainelPreco(estudo, CV);
  return s;
}

}  // namespace qv
