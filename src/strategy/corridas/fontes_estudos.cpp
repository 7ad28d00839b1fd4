#include "strategy/corridas/fontes_estudos.h"

#include <charconv>
#include <cmath>

#include "chart/pintura/parametros_estrategia.h"
#include "common/chaves_config.h"
#include "indicadores/tabela_estudos.h"
#include "platform/aplicacao.h"
#include "strategy/corridas/leituras_compostos.h"
#include "strategy/corridas/leituras_estudo_pers.h"

#include "strategy/corridas/leituras_macd.h"
#include "strategy/corridas/leituras_osciladores.h"
#include "strategy/corridas/leituras_preco.h"

namespace qv {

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

// A source that keeps no setting: one for every slot of every run.
template <class F, auto... argumentos>
const FonteLeituras* Comum(int) {
  static const F fonte(argumentos...);
  return &fonte;
}

// The HiLo reads the side the strategy trades.
const FonteLeituras* HiLoDoLado(int CV) {
  return CV == 1 ? Comum<AtivadorHiLo, 1>(CV) : Comum<AtivadorHiLo, 0>(CV);
}

// Sources made for a slot from the setting it keeps; each leaves in the slot
// the setting a run description carries.
void Composto(SlotCorrida& s, const std::string&, int CV) { s.dono = FonteDoComposto(s.estudo, CV); }

void DMI(SlotCorrida& s, const std::string& ajuste, int) {
  s.ajuste = ajuste;
  s.dono = std::make_shared<LinhasDMI>(ModoDMIDoTexto(ajuste));
}

// The histogram's divergences, alone or with the MACD's lines shown.
template <bool comLinhas>
void Histograma(SlotCorrida& s, const std::string& ajuste, int) {
  s.ajuste = ajuste;
  s.dono = std::make_shared<DivergenciaHistograma>(comLinhas, AtenueDoTexto(ajuste));
}

void AgulhadasDidi(SlotCorrida& s, const std::string& ajuste, int) {
  s.ajuste = ajuste == "1" ? "1" : "0";
  s.dono = std::make_shared<AgulhadasDidiPreco>(s.ajuste == "1");
}

// The settings of chart j those sources keep.
std::string ModoDMIDoGrafico(const JanelaPintura& j) { return j.config.Le(kAplicacao, kSecaoPref, kChaveConfigDMI); }
std::string AtenueDoGrafico(const JanelaPintura& j) { return TextoAtenue(ParametrosDe(j.partes).Atenue); }
// The needles follow the averages the Didi menu draws: exponential only
// when the simple ones are off.
std::string MediasDidiDoGrafico(const JanelaPintura& j) {
  return !j.menus.mnuDidi[0] && j.menus.mnuDidi[1] ? "1" : "0";
}

// Where a run takes the readings of each way the table of studies says a
// study is read: a source shared by every slot, or one made for the slot
// from the chart's setting it keeps.
struct FonteDaLeitura {
  LeituraCorrida leitura;
  const FonteLeituras* (*comum)(int CV) = nullptr;
  void (*feita)(SlotCorrida& s, const std::string& ajuste, int CV) = nullptr;
  std::string (*ajuste)(const JanelaPintura& j) = nullptr;
};

using L = LeituraCorrida;
constexpr FonteDaLeitura kFontes[] = {
    {L::Veredicto, nullptr, Composto},
    {L::LinhasMACD, Comum<LinhasMACD>},
    {L::DivergenciaHistograma, nullptr, Histograma<false>, AtenueDoGrafico},
    {L::DivergenciaMACDeHistograma, nullptr, Histograma<true>, AtenueDoGrafico},
    {L::LinhasTrix, Comum<LinhasTrix>},
    {L::AgulhasOscDidi, Comum<AgulhasOscDidi>},
    {L::NiveisIFR, Comum<NiveisIFR>},
    {L::NiveisCCI, Comum<NiveisCCI>},
    {L::NiveisEstocasticoLento, Comum<NiveisEstocastico, true>},
    {L::NiveisEstocasticoRapido, Comum<NiveisEstocastico, false>},
    {L::LinhasDMI, nullptr, DMI, ModoDMIDoGrafico},
    {L::PontosSar, Comum<PontosSar>},
    {L::AtivadorHiLo, HiLoDoLado},
    {L::AgulhadasDidi, nullptr, AgulhadasDidi, MediasDidiDoGrafico},
};

// The row of the study of pane `painel`: by the pane's tag or a composite's
// caption on an auxiliary pane, by the strategy window's name on the price
// pane. Null for a study no run reads.
const FonteDaLeitura* FonteDoSlot(int painel, const std::string& estudo) {
  const DescricaoEstudo* e = painel < 3 ? EstudoDaEtiqueta(estudo) : EstudoDaEstrategia(estudo);
  if (!e && painel < 3)
    if (const DescricaoEstudo* c = EstudoDoNome(estudo); c && c->composto) e = c;
  if (!e) return nullptr;
  for (const FonteDaLeitura& f : kFontes)
    if (f.leitura == e->leitura) return &f;
  return nullptr;
}

const FonteLeituras* FonteComum(int painel, const std::string& estudo, int CV) {
  const FonteDaLeitura* f = FonteDoSlot(painel, estudo);
  return f && f->comum ? f->comum(CV) : nullptr;
}

}  // namespace

const FonteLeituras* FonteDoPainelAuxiliar(const std::string& tagPainel) { return FonteComum(0, tagPainel, 0); }

// The tops and bottoms are an automatic study, not a row of the table.
const FonteLeituras* FonteDoPainelPreco(const std::string& estudo, int CV) {
  static const PivosTopoFundo toposFundos;
  if (estudo == "Topos e Fundos") return &toposFundos;
  return FonteComum(3, estudo, CV);
}

std::string AjusteDoEstudo(int painel, const std::string& estudo, const JanelaPintura& j) {
  const FonteDaLeitura* f = FonteDoSlot(painel, estudo);
  return f && f->ajuste ? f->ajuste(j) : AjusteDoEstudoPers(j, estudo, painel);
}

SlotCorrida SlotDoEstudo(int painel, const std::string& estudo, const std::string& ajuste, int CV) {
  SlotCorrida s;
  s.painel = painel;
  s.estudo = estudo;
  const FonteDaLeitura* f = FonteDoSlot(painel, estudo);
  if (f && f->feita) f->feita(s, ajuste, CV);
  // A custom study is known by its setting, which holds the whole study.
  if (!s.dono && (s.dono = FonteDoEstudoPers(ajuste))) s.ajuste = ajuste;
  s.fonte = s.dono ? s.dono.get() : painel < 3 ? FonteDoPainelAuxiliar(estudo) : FonteDoPainelPreco(estudo, CV);
  return s;
}

}  // namespace qv
