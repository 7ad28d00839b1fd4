#include "layout/janela_layout.h"

#include "layout/chaves_estrategia.h"

#include "chart/carga/chaves_grafico.h"
#include "chart/visao/controles_paineis.h"
#include "chart/visao/controles_ticker.h"
#include "chart/carga/estado_grafico.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/estudos_volume.h"
#include "common/chaves_config.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/menus_pintura.h"
#include "common/paleta_cores.h"
#include "data/servicos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace qv {
namespace {

std::string SecaoP2(int k) { return "P2(" + std::to_string(k) + ")"; }
std::string ChaveJanelaP2(int janela) { return std::to_string(janela) + "-1"; }

// Palette item (1 to 20) of a colour name; the second item when the name is
// none of them, as a box without a selection is saved.
int ItemCor(std::string_view nome) {
  const auto& paleta = PaletaCores();
  for (size_t i = 0; i < paleta.size(); ++i)
    if (paleta[i].Nome == nome) return static_cast<int>(i) + 1;
  return 2;
}

std::string NomeCor(int item) { return std::string(PaletaCores()[static_cast<size_t>(item - 1)].Nome); }

// A kept strategy key read as an integer; 0 when absent or not a number.
int InteiroGuardado(const ConteudoLayout& c, std::string_view chave) {
  for (const auto& [k, v] : c.anteriores)
    if (k == chave) {
      const auto x = NumeroDoLayout(v);
      return x && *x >= -32768 && *x <= 32767 ? static_cast<int>(std::nearbyint(*x)) : 0;
    }
  return 0;
}

// The bars an intraday chart opened from a layout starts from.
constexpr int kBarrasIntradayLayout = 750;

// The bar count when the layout was saved.
int BarrasSalvas(const ConteudoLayout& c) { return InteiroGuardado(c, "N="); }

// The check marks of the menu container a layout carries.
constexpr int kForaDeArray = -1;
const std::string kFundoPreto = "mnuFundoPreto";
const std::string kComparativo = "mnuEstudos";  // item 2, "G&ráfico Comparativo"
constexpr int kItemComparativo = 2;
const std::string kIbov = "mnuIBOV";
const std::string kBolClick = "mnuBolClick";

// The items of the study menu (mnuEstudos) whose check marks the layout
// keeps, with their switches; item 5, the candlesticks, is also the
// window's own switch and goes apart.
constexpr std::pair<size_t, bool EstudosLayout::*> kItensEstudos[] = {
    {0, &EstudosLayout::mnuAuto},      {3, &EstudosLayout::mnuLiTend},     {4, &EstudosLayout::mnuCanal},
    {6, &EstudosLayout::mnuGAP},       {7, &EstudosLayout::mnuTopoFundo}, {8, &EstudosLayout::mnuPivot},
    {9, &EstudosLayout::mnuParabolico}, {10, &EstudosLayout::mnuHiLo}};

}  // namespace

int ArranjoParaLayout(int indiceJanela) {
  int layout = -1;
  for (int i = 0; i < static_cast<int>(std::size(kItensGraf2)) && i <= indiceJanela; ++i)
    if (kItensGraf2[static_cast<size_t>(i)] != "---") ++layout;
  return indiceJanela < 0 ? -1 : layout;
}

int ArranjoDaLayout(int indiceLayout) {
  int layout = -1;
  for (int i = 0; i < static_cast<int>(std::size(kItensGraf2)); ++i)
    if (kItensGraf2[static_cast<size_t>(i)] != "---" && ++layout == indiceLayout) return i;
  return -1;
}

ConteudoLayout ConteudoDaJanela(JanelaLayout& j, const ConteudoLayout& guardado) {
  ConteudoLayout c = guardado;
  const EstadoJanelaGrafico& e = j.Estado();
  const MenusPintura& m = j.Menus();

  MediasLayout& md = c.medias;
  md.mnuFundoPreto = m.mnuFundoPreto;
  md.mnuCiclo = m.mnuCiclo;
  md.CimaBaixo = e.visao.CimaBaixo;
  md.Maximo = e.visao.Maximo;
  md.Minimo = e.visao.Minimo;
  md.MaxVol = e.visao.MaxVol;
  md.Fator = e.visao.Fator;
  const EstadoEstudosTendencia& t = j.Tendencia();
  md.PMM = t.PMM;
  md.PMME = t.PMME;
  md.CicloMM = t.CicloMM;
  md.CicloMMe = t.CicloMMe;
  md.Envelopes = t.Envelopes;
  md.BB = j.Volume().BB;
  const DadosLegendasEstudos& d = j.DadosEstudos();
  md.Per = d.PeriodoCanal;

  EstudosLayout& g = c.estudos;
  g.mnuResumo = j.Resumo();
  g.mnuBBand = m.mnuBBand;
  g.mnuMA = m.mnuMA;
  g.mnuME = m.mnuME;
  g.mnuEnvMM = m.mnuEnvMM;
  for (const auto& [item, chave] : kItensEstudos) g.*chave = m.mnuEstudos[item];
  g.mnuCandle = m.mnuEstudos[5] || e.mnuCandlestick;
  g.mnuDidi = m.mnuDidi;
  g.mnuMMVol = m.mnuMMVol;
  // After a paint the tag reads "period-average": the period is what was typed.
  g.TagMMVol = m.TagMMVol.substr(0, m.TagMMVol.find('-'));
  g.AAnal = d.AAnal;
  g.Facil = d.Facil;
  g.ConfigAnal = d.ConfigAnal;
  g.TopFund = d.TopFund;
  g.LTend1 = d.LTend1;
  g.LTend2 = d.LTend2;
  g.LTend3 = d.LTend3;
  g.AFs = t.sar.AFs;
  g.AFm = t.sar.AFm;
  g.SarSuave = t.sar.SarSuave == 1 ? 1 : 2;
  g.HiLo = t.HiLo;
  g.HiLoRomp = t.HiLoRomp;
  for (int k = 0; k < 4; ++k)
    g.estudoP2[static_cast<size_t>(k)] = LeConfig(kAplicacao, SecaoP2(k), ChaveJanelaP2(j.Numero()));

  SimboloLayout& s = c.simbolo;
  // The symbol shown, not a text typed and not opened.
  s.ticker = e.tagTicker;
  s.dias = e.zoom;
  s.optGraf = e.optGraf;
  s.cboAlta = ItemCor(e.corAlta);
  s.cboBaixa = ItemCor(e.corBaixa);
  s.chkCursor = e.cursor ? 1 : 0;
  s.cboGraf2 = ArranjoParaLayout(e.cboGraf2);
  s.cboPeriodo = static_cast<int>(e.valores.periodo);
  s.cboIntra = e.valores.intervalo;
  s.Compara = d.Compara;
  s.mnuCompara = j.MarcaMenu(kComparativo, kItemComparativo);
  s.chkLog = e.visao.escalaLog ? 1 : 0;
  s.MostraBook = e.MostraBook;
  s.Estopa = j.EstadoSinal() != 0;
  s.mnuIBOV = j.MarcaMenu(kIbov, kForaDeArray);
  s.mnuBolClick = j.MarcaMenu(kBolClick, kForaDeArray);
  s.objetos.txto = e.objetos.texto.empty() ? std::vector<std::string>{"_"} : e.objetos.texto;
  s.objetos.dlin = e.objetos.retas.empty() ? std::vector<std::string>{"_"} : e.objetos.retas;
  s.objetos.dfibo = e.objetos.fibo.empty() ? std::vector<std::string>{"_"} : e.objetos.fibo;
  s.objetos.ult = e.objetos.ult.empty() ? std::vector<std::string>{"_"} : e.objetos.ult;
  s.Co = e.visao.Co;
  s.Cf = e.visao.Cf;
  s.Dias = e.visao.Dias;
  s.MaxConta = e.visao.MaxConta;
  s.MinConta = e.visao.MinConta;
  // The custom studies in use travel with their files; while none is in
  // use, those the last opening read are kept.
  std::vector<std::string> emUso;
  for (int k = 3; k <= 9; ++k)
    for (const ItemMenu& item : m.mnuEstPers[static_cast<size_t>(k)])
      if (item.marcado) {
        std::string nome = item.legenda;
        for (size_t p; (p = nome.find(": ")) != std::string::npos;) nome.erase(p, 2);
        emUso.push_back(nome);
      }
  if (!emUso.empty()) c.estudosPers = EmbuteEstudos(emUso);
  // The bar count the view range is anchored to when the layout is opened.
  bool temN = false;
  for (auto& [k, v] : c.anteriores)
    if (k == "N=") {
      v = std::to_string(e.serie.n());
      temN = true;
    }
  if (!temN) c.anteriores.emplace_back("N=", std::to_string(e.serie.n()));
  // The strategy keys come from the chart's record, not from the last
  // opening.
  EscreveEstrategia(c.anteriores, j.DefinicaoEstrategiaDaJanela());
  return c;
}

void AplicaConteudo(JanelaLayout& j, const ConteudoLayout& c) {
  EstadoJanelaGrafico& e = j.Estado();
  MenusPintura& m = j.Menus();
  e.abre = true;

  // The strategy group first, into the chart's record and its readers'
  // copies (its values were checked when the text was read). The switch
  // itself waits until the symbol and its studies are back: the loads below
  // run under the strategy the chart had.
  DefinicaoEstrategia lida = j.DefinicaoEstrategiaDaJanela();
  {
    const bool stratAntes = lida.Strat;
    LeEstrategia(c.anteriores, lida);
    // A robot saved on an expired index or dollar contract sends its orders
    // for the current one; the foreign indices go by their dotted names, as
    // the ticker box takes them.
    if (!lida.robo.RbtPapel.empty()) lida.robo.RbtPapel = NormalizaTicker(j.Busca(), lida.robo.RbtPapel);
    DefinicaoEstrategia d = lida;
    d.Strat = stratAntes;
    j.AplicaDefinicaoEstrategia(d);
  }

  // The scale values are computed again by the rescale at the end. The
  // background follows the layout from the next paint on; the background
  // preference is the user's and stays.
  if (c.medias.mnuFundoPreto) {
    j.DefineMarcaMenu(kFundoPreto, kForaDeArray, *c.medias.mnuFundoPreto);
    m.mnuFundoPreto = *c.medias.mnuFundoPreto;
  }
  m.mnuCiclo = c.medias.mnuCiclo;
  // A period the layout does not give (absent or 0) keeps the window's: a
  // band or channel of no bars has nothing to draw.
  if (c.medias.BB > 0) j.Volume().BB = c.medias.BB;
  DadosLegendasEstudos& d = j.DadosEstudos();
  if (c.medias.Per > 0) d.PeriodoCanal = c.medias.Per;
  // Periods the layout does not give (absent, 0 or negative) keep the
  // window's, which the averages' prompts start from.
  EstadoEstudosTendencia& t = j.Tendencia();
  for (size_t i = 1; i <= 10; ++i) {
    if (c.medias.PMM[i] > 0) t.PMM[i] = c.medias.PMM[i];
    if (c.medias.PMME[i] > 0) t.PMME[i] = c.medias.PMME[i];
    if (c.medias.CicloMM[i] >= 0) t.CicloMM[i] = c.medias.CicloMM[i];
    if (c.medias.CicloMMe[i] >= 0) t.CicloMMe[i] = c.medias.CicloMMe[i];
  }
  if (c.medias.Envelopes > 0) t.Envelopes = c.medias.Envelopes;

  const EstudosLayout& g = c.estudos;
  j.Resumo() = g.mnuResumo;
  m.mnuBBand = g.mnuBBand;
  m.mnuMA = g.mnuMA;
  m.mnuME = g.mnuME;
  m.mnuEnvMM = g.mnuEnvMM;
  for (const auto& [item, chave] : kItensEstudos) m.mnuEstudos[item] = g.*chave;
  m.mnuEstudos[5] = e.mnuCandlestick = g.mnuCandle;
  m.mnuDidi = g.mnuDidi;
  m.mnuMMVol = g.mnuMMVol;
  m.TagMMVol = g.TagMMVol;
  d.AAnal = g.AAnal;
  d.Facil = g.Facil;
  d.ConfigAnal = g.ConfigAnal;
  if (g.TopFund > 0) d.TopFund = g.TopFund;
  if (g.LTend1 > 0) d.LTend1 = g.LTend1;
  if (g.LTend2 > 0) d.LTend2 = g.LTend2;
  if (g.LTend3 > 0) d.LTend3 = g.LTend3;
  if (g.AFs > 0) t.sar.AFs = g.AFs;
  if (g.AFm > 0) t.sar.AFm = g.AFm;
  t.sar.SarSuave = g.SarSuave;
  if (g.HiLo > 0) t.HiLo = g.HiLo;
  if (g.HiLoRomp >= 1 && g.HiLoRomp <= 3) t.HiLoRomp = g.HiLoRomp;
  for (int k = 0; k < 4; ++k)
    GravaConfig(kAplicacao, SecaoP2(k), ChaveJanelaP2(j.Numero()), g.estudoP2[static_cast<size_t>(k)]);

  const SimboloLayout& s = c.simbolo;
  // An index or dollar futures code opens on the contract now current.
  // (While a strategy package opens, the symbol would stay as read; the
  // package opening does not exist yet.)
  if (!s.ticker.empty()) e.valores.ticker = BuscaContratos(j.Busca(), s.ticker);
  e.zoom = s.dias;
  e.optGraf = s.optGraf;
  e.corAlta = NomeCor(s.cboAlta);
  e.corBaixa = NomeCor(s.cboBaixa);
  e.cursor = s.chkCursor != 0;
  if (s.cboPeriodo >= 0) {
    e.valores.periodo = static_cast<Periodo>(s.cboPeriodo);
    e.optPeriodo = s.cboPeriodo;
  }
  e.valores.intervalo = s.cboIntra;
  // The interval the window remembers for the symbol, which the intraday
  // load reads.
  if (!e.valores.ticker.empty())
    GravaConfig(kAplicacao, kSecaoPref, ChaveIntra(j.Numero(), e.valores.ticker), s.cboIntra);
  if (const int arranjo = ArranjoDaLayout(s.cboGraf2); arranjo >= 0) j.DefineArranjo(arranjo);
  e.visao.escalaLog = s.chkLog == 1;
  e.MostraBook = s.MostraBook;
  // An intraday chart holds at most 750 bars: a layout saved with more
  // starts from 750 and its zoom box shows no more than that.
  const int salvas = BarrasSalvas(c);
  if (s.cboPeriodo == 3 && salvas > kBarrasIntradayLayout + 3) {
    e.serie.LimitaBarras(kBarrasIntradayLayout);
    if (const auto zoom = NumeroDoLayout(e.zoom); zoom && *zoom > kBarrasIntradayLayout)
      e.zoom = std::to_string(kBarrasIntradayLayout);
  }
  j.CarregaPapel();
  // The comparative chart is set after the load, which unticks it.
  d.Compara = s.Compara;
  m.mnuEstudos[2] = s.mnuCompara;
  j.DefineMarcaMenu(kComparativo, kItemComparativo, s.mnuCompara);

  e.objetos.texto = s.objetos.txto;
  e.objetos.retas = s.objetos.dlin;
  e.objetos.fibo = s.objetos.dfibo;
  e.objetos.ult = s.objetos.ult;
  e.objetos.ultN = static_cast<int>(s.objetos.ult.size()) - 1;
  // A stop exit the strategy was executing when the layout was saved is
  // handed on by the next signal registration.
  j.EstadoSinal() = s.Estopa ? 1 : 0;

  // A view that ended on the newest bar still does, with the bars that came
  // since.
  const int n = e.serie.n();
  VisaoGrafico& v = e.visao;
  if (n > 0 && s.Cf > 0 && s.Co > 0 && s.Co <= s.Cf) {
    v.Co = std::min(s.Co, n);
    v.Cf = s.Cf == salvas ? n : std::min(s.Cf, n);
    v.Dias = s.Cf == salvas ? s.Dias + (n - salvas) : s.Dias;
    // The view starts where it was saved, not at the first bar the load
    // left it at.
    v.ZZ = v.Co <= 1;
  }
  v.MaxConta = s.MaxConta;
  v.MinConta = s.MinConta;
  j.DefineMarcaMenu(kIbov, kForaDeArray, s.mnuIBOV);
  j.DefineMarcaMenu(kBolClick, kForaDeArray, s.mnuBolClick);
  // The strategy window proposes the layout's quantity for this symbol.
  if (const int lote = InteiroGuardado(c, "LoteMeu="); lote > 0 && !e.tagTicker.empty())
    GravaConfig(kAplicacao, "LastLote", e.tagTicker, std::to_string(lote));
  // The layout's slot masks once more, whatever the reload of the panes'
  // studies did to them, and then the strategy switch.
  {
    DefinicaoEstrategia d = j.DefinicaoEstrategiaDaJanela();
    d.MComp = lida.MComp;
    d.MVend = lida.MVend;
    d.MCompX = lida.MCompX;
    d.MVendX = lida.MVendX;
    d.Strat = lida.Strat;
    j.AplicaDefinicaoEstrategia(d);
  }
  e.abre = false;
  j.Conclui();
}

}  // namespace qv
