/*
 * Turns a menu click into a change of chart state followed by a repaint. The switches flip flags
 * in the window's MenusPintura and call MaxMin after the flag is set, while signal items resolve
 * to a caption that CarregaEstudo receives. Custom studies take a longer path: EstPers_Click gets
 * pane and parameters from RecursosEstudos::Generico, and GravaEstudoPers writes them to the
 * pane's slot and to the remembered defaults. Those defaults share one settings section with the
 * trend-line and tops-and-bottoms answers, and mnuEstOrig_Click erases that section whole.
 */
#include "studies/menu_estudos.h"

#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/menus_pintura.h"
#include "common/chaves_config.h"
#include "indicadores/tabela_estudos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "studies/perguntas_estudo.h"
#include "studies/texto_estudo_painel.h"

#include <climits>
#include <cmath>

namespace qv {

namespace {

// A remembered whole number, or the default when it does not read as one
// the studies can keep.
int Lembrado(const std::string& chave, int padrao) {
  // Missing or non-numeric text and infinities all end in the default, so callers need no check of
  // their own.
  const auto v = LeNumero(LeConfig(kAplicacao, kSecaoPrefEstudos, chave));
  if (!v || !std::isfinite(*v)) return padrao;
  const double r = std::nearbyint(*v);
  // The range is tested while the value is still a double, because converting an out-of-range
  // double to int is undefined. A stored 40000 gives the default instead of being cut to 32767;
  // 7.6 gives 8.
  return r >= -32768 && r <= 32767 ? static_cast<int>(r) : padrao;
}

// The search looks anywhere in the caption, so ". Categoria: Contratos", with its leading dot,
// counts as a heading too.
bool Linha(std::string_view legenda) { return legenda == "-" || legenda.find("Categoria:") != std::string_view::npos; }

}  // namespace

void RecursosEstudosPendentes::Mostra(std::string& /*ConfigAnal: left empty*/) { AvisaIndisponivel(dialogos_); }
void RecursosEstudosPendentes::EscolherEstudos() { AvisaIndisponivel(dialogos_); }
void RecursosEstudosPendentes::AplicarEstrategia() { AvisaIndisponivel(dialogos_); }
void RecursosEstudosPendentes::EstrategiaConjunto() { AvisaIndisponivel(dialogos_); }
void RecursosEstudosPendentes::AjudaRobos() { AvisaIndisponivel(dialogos_); }
void RecursosEstudosPendentes::RobosProntos() { AvisaIndisponivel(dialogos_); }
void RecursosEstudosPendentes::AlarmeMM() { AvisaIndisponivel(dialogos_); }
// The empty result makes EstPers_Click store nothing, so the chart and the remembered defaults
// stay as they were.
std::optional<EstudoPersCarregado> RecursosEstudosPendentes::Generico(JanelaEstudos&, const std::string&, int, bool) {
  AvisaIndisponivel(dialogos_);
  return std::nullopt;
}


// Items 0 and 9 onward, with 4, are the price-pane studies declared elsewhere; the rest are
// switches defined below.
void mnuEstudos_Click(JanelaEstudos& j, RecursosEstudos& r, int Index) {
  switch (Index) {
    case 0: mnuAuto_Click(j, r); break;
    case 3: mnuLinhasTendencia_Click(j); break;
    case 4: mnuCanal_Click(j); break;
    case 6: AlternaGap(j); break;
    case 7: mnuTopoFundo_Click(j); break;
    case 8: mnuPivot_Click(j); break;
    case 9: mnuParabolico_Click(j); break;
    case 10: mnuHiLo_Click(j); break;
    default: break;  // separators, the hidden items and the submenus
  }
}

// Switching off asks nothing. Switching on sets the tick only after all three answers, so a
// stopped run leaves the item unticked, though answers already given stay in the window's
// Legendas.
void mnuLinhasTendencia_Click(JanelaEstudos& j) {
  MenusPintura& m = j.Menus();
  if (m.mnuEstudos[3]) {
    m.mnuEstudos[3] = false;
    j.MaxMin();
    return;
  }
  DadosLegendasEstudos& L = j.Legendas();
  L.LTend1 = Lembrado("LTend-fVar1", 2);
  // Read apart from Lembrado because this value may have a fraction. Its range is not tested here:
  // a remembered 30 is offered as 30 and only the answer is held to 50 to 100.
  const auto ajuste = LeNumero(LeConfig(kAplicacao, kSecaoPrefEstudos, "LTend-fVar2"));
  L.LTend2 = ajuste && std::isfinite(*ajuste) ? *ajuste : 85;
  L.LTend3 = Lembrado("LTend-fVar3", 2);
  ExecutaPerguntas(
      j.Caixas(),
      [&] {
        // A line needs at least one bar of analysis.
        L.LTend1 = PerguntaInteiro(j.Caixas(), "Digite os períodos de análise para traçar as Linhas de Tendência",
                                   "Período das Linhas de Tendência", std::to_string(L.LTend1), 1);
        const double r2 =
            PerguntaNumero(j.Caixas(), "Digite um valor para o ajuste da reta R2. Valores permitidos de 50 a 100.",
                           "Ajuste das Linhas de Tendência", TextoNumero(L.LTend2));
        // Both ends are accepted. Anything outside falls back to 85, not to the nearest end: 49.9
        // and 120 both give 85.
        L.LTend2 = r2 >= 50 && r2 <= 100 ? r2 : 85;
        // INT_MIN lets low answers through, so that they are raised to 2 below and do not stop the
        // command: 1 or -5 becomes 2.
        const int toques =
            PerguntaInteiro(j.Caixas(), "Número mínimo de toques para validar a linha de tendência. Valor mínimo 2.",
                            "Validar Linhas de Tendência", std::to_string(L.LTend3), INT_MIN);
        L.LTend3 = toques < 2 ? 2 : toques;
        // Stored only after the third answer, so an interrupted run leaves the three remembered
        // values as a consistent earlier set.
        GravaConfig(kAplicacao, kSecaoPrefEstudos, "LTend-fVar1", std::to_string(L.LTend1));
        GravaConfig(kAplicacao, kSecaoPrefEstudos, "LTend-fVar2", TextoNumero(L.LTend2));
        GravaConfig(kAplicacao, kSecaoPrefEstudos, "LTend-fVar3", std::to_string(L.LTend3));
        // The lines are drawn by the paint while the item is ticked.
        m.mnuEstudos[3] = true;
        j.MaxMin();
      },
      "Configuração inválida.", "Configuração");
}

void AlternaGap(JanelaEstudos& j) {
  MenusPintura& m = j.Menus();
  if (m.mnuEstudos[6]) {
    m.mnuEstudos[6] = false;
  } else {
    // One-way: switching the gaps off later does not bring item 5 back.
    m.mnuEstudos[5] = false;  // gaps and the candlestick study do not share the chart
    m.mnuEstudos[6] = true;
  }
  j.MarcarRetas();
  j.MaxMin();
}

void mnuTopoFundo_Click(JanelaEstudos& j) {
  MenusPintura& m = j.Menus();
  if (m.mnuEstudos[7]) {
    m.mnuEstudos[7] = false;
    j.MaxMin();
    return;
  }
  // Ticked before the question because the repaint runs inside the accepted branch and needs the
  // flag already set; a refused question clears it again at the end.
  m.mnuEstudos[7] = true;
  DadosLegendasEstudos& L = j.Legendas();
  // Each chart window keeps its own reference period.
  const std::string chave = "TopoFundo-" + std::to_string(j.NumJanela()) + "-fVar1";
  // Window 2 reads and writes "TopoFundo-2-fVar1", and 4 is offered the first time.
  L.TopFund = Lembrado(chave, 4);
  const bool aceito = ExecutaPerguntas(j.Caixas(), [&] {
    L.TopFund = PerguntaInteiro(j.Caixas(), "Digite o número de períodos de referência.", "Topos e Fundos",
                                std::to_string(L.TopFund), 1);
    GravaConfig(kAplicacao, kSecaoPrefEstudos, chave, std::to_string(L.TopFund));
    j.MaxMin();
  });
  if (!aceito) m.mnuEstudos[7] = false;
}

void mnuPivot_Click(JanelaEstudos& j) {
  MenusPintura& m = j.Menus();
  m.mnuEstudos[8] = !m.mnuEstudos[8];
  j.MaxMin();
}

void mnuSS_Click(JanelaEstudos& j, DialogoPainelAlvo& alvo, int Index) {
  // The index is checked before the caption table is read, and headings and separators then end
  // the click: in this menu 0 and 1 do nothing, 2 loads the first study.
  if (Index < 0 || Index >= static_cast<int>(LegendasSS().size())) return;
  const std::string_view legenda = LegendasSS()[static_cast<size_t>(Index)];
  if (Linha(legenda)) return;
  CarregaEstudo(j, alvo, std::string(legenda), {}, 4);
}

void mnuSSFut_Click(JanelaEstudos& j, DialogoPainelAlvo& alvo, int Index) {
  if (Index < 0 || Index >= static_cast<int>(LegendasSSFut().size())) return;
  const std::string_view legenda = LegendasSSFut()[static_cast<size_t>(Index)];
  if (Linha(legenda)) return;
  MenusPintura& m = j.Menus();
  // Only row 0 has this second-click removal; the other rows go to CarregaEstudo whatever their
  // mark.
  if (Index == 0 && m.mnuSSFut[0].marcado) {
    // Picking the Direz Avara while it is shown takes it off the chart.
    m.mnuSSFut[0].marcado = false;
    GravaConfig(kAplicacao, SecaoEstudoPainel(3), ChaveEstudoPainel(j.NumJanela()), "");
    j.MaxMin();
    return;
  }
  CarregaEstudo(j, alvo, std::string(legenda), {}, 4);
}

void EstPers_Click(JanelaEstudos& j, DialogoPainelAlvo& alvo, RecursosEstudos& r, const std::string& legenda,
                   bool marcado) {
  // Custom-study items that stand for a ready-made signal study.
  static constexpr std::string_view kProntos =
      ": Acumulação Estatística + 3 Candlesticks / : Acumulação Estatística + Bebê Abandonado / "
      ": Acumulação Estatística / : Candlestick - 3 em 1 / : Candlestick - Bebê Abandonado /"
      ": Candlestick - Envolvente / : Candlestick - Piercing _ Nuvem Negra / : Candlestick + Super MMS - Diário / "
      ": Ilha de Reversão / : Super Acumulação Estatística /"
      ": Super Agulhadas / : Super Contagem / : Super MMS - Diário / : Super MMS Intraday 15 e 30 / : Super MMS / "
      ": Super Sinal /";
  // The composite study each of them loads, by its row of the table of studies.
  static constexpr std::pair<std::string_view, std::string_view> kEstudos[] = {
      {": Acumulação Estatística", "AcumulacaoEstatistica"},
      {": Super Acumulação Estatística", "SuperAE"},
      {": Super MMS", "SuperMMSSemanal"},
      {": Super MMS - Diário", "SuperMMSDiario"},
      {": Super Agulhadas", "SuperAgulhadas"},
      {": Super Contagem", "SuperContagem"},
      {": Super Sinal", "SuperSinal"},
      {": Candlestick - 3 em 1", "Candle3em1"},
      {": Candlestick - Bebê Abandonado", "BebeAbandonado"},
      {": Candlestick - Envolvente", "Envolvente"},
      {": Candlestick - Piercing _ Nuvem Negra", "Piercing"},
      {": Ilha de Reversão", "IlhaReversao"},
      {": Acumulação Estatística + 3 Candlesticks", "Acumulacao3Candles"},
      {": Acumulação Estatística + Bebê Abandonado", "AcumulacaoBebe"},
      {": Candlestick + Super MMS - Diário", "CandlesMMS"},
      {": Super MMS Intraday 15 e 30", "SuperMMSIntraday"},
  };
  // The appended " /" makes the caption match up to its end: ": Super MMS" finds ": Super MMS /"
  // and not the start of ": Super MMS - Diário /".
  if (kProntos.find(legenda + " /") != std::string_view::npos) {
    // The list test above is a substring search, so the exact comparison here decides which study
    // loads. An id absent from the table of studies loads nothing.
    for (const auto& [l, id] : kEstudos)
      if (legenda == l)
        if (const DescricaoEstudo* e = EstudoDoId(id)) CarregaEstudo(j, alvo, std::string(e->nome), {}, 4);
    // Returns even when no row matched, so a listed caption does not reach the custom-study
    // loader.
    return;
  }
  std::string nome = legenda;
  // Removes every ": ", not just the leading one: ": A: B" becomes "AB". Each pass shortens the
  // text by two, so the loop ends.
  for (size_t p; (p = nome.find(": ")) != std::string::npos;) nome.erase(p, 2);
  const auto carregado = r.Generico(j, nome, 4, false);
  if (carregado) GravaEstudoPers(j, nome, *carregado, marcado);
}

void GravaEstudoPers(JanelaEstudos& j, const std::string& nome, const EstudoPersCarregado& c, bool marcado) {
  const int painel = c.iSVC;
  // A negative slot leaves settings, layout and chart untouched.
  if (painel < 0) return;
  const std::string chave = ChaveEstudoPainel(j.NumJanela());
  EstudoPainel e;
  e.personalizado = true;
  e.nome = nome;
  e.var = c.fVar;
  // Every slot from 3 up is written to the price pane's section. The check mark matters only in
  // this branch; an auxiliary pane is overwritten either way.
  if (painel >= 3) {
    // The price pane's slot: no levels, and a second click takes it off.
    GravaConfig(kAplicacao, SecaoEstudoPainel(3), chave, marcado ? std::string() : EscreveEstudoPainel(e));
  } else {
    e.nivelSV = c.NivelSV;
    e.nivelSC = c.NivelSC;
    e.extra = c.ExtraEstudo;
    GravaConfig(kAplicacao, SecaoEstudoPainel(painel), chave, EscreveEstudoPainel(e));
    // The layout changes only when the pane was not already showing, and before the repaint at the
    // end.
    const int L = LayoutMostraPainel(j.Layout(), painel);
    if (L != j.Layout()) j.DefineLayout(L);
  }
  // Runs also when the study is being taken off the price pane, so the values just answered are
  // still offered next time. A study named "X" gets the keys "X-fVar1" to "X-fVar4".
  for (size_t i = 0; i < 4; ++i)
    GravaConfig(kAplicacao, kSecaoPrefEstudos, nome + "-fVar" + std::to_string(i + 1), TextoNumero(c.fVar[i]));
  // The price pane has no levels, so its studies leave these keys alone. The extra value goes only
  // into the pane text.
  if (painel < 3) {
    GravaConfig(kAplicacao, kSecaoPrefEstudos, nome + "-SV", std::to_string(c.NivelSV));
    GravaConfig(kAplicacao, kSecaoPrefEstudos, nome + "-SC", std::to_string(c.NivelSC));
  }
  j.MaxMin();
}

void mnuEstrategias_Click(JanelaEstudos& j, RecursosEstudos& r, int Index) {
  switch (Index) {
    case 0: r.AplicarEstrategia(); break;
    case 1: r.AjudaRobos(); break;
    case 3:
      // Only this item depends on the window's ticker being enabled; items 0 and 1 open
      // regardless.
      if (!j.TickerHabilitado()) {
        j.Caixas().Mensagem("Menu travado pela tela de Estratégias (tecla F12).", "Advertência", BotoesMsg::Ok,
                            IconeMsg::Exclamacao);
        return;
      }
      r.RobosProntos();
      break;
    default: break;
  }
}

void mnuEstOrig_Click(Dialogos& d) {
  // Afterwards the trend lines start again from 2, 85 and 2, and tops and bottoms from 4 in every
  // window. Nothing is repainted: values already held by open charts stay until a command reads
  // the settings again.
  ApagaConfig(kAplicacao, kSecaoPrefEstudos);
  d.Mensagem("Parâmetros originais restaurados com sucesso.", "Sucesso", BotoesMsg::Ok, IconeMsg::Informacao);
}

int mnuCDMI_Click(JanelaEstudos& j, int Index) {
  GravaConfig(kAplicacao, kSecaoPref, kChaveConfigDMI, std::to_string(Index));
  j.MaxMin();
  // Any index other than 1 or 2 gives 0, so the caller always has one of the three items to tick.
  return Index == 1 || Index == 2 ? Index : 0;
}

}  // namespace qv
