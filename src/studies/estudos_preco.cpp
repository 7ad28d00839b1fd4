/*
 * Handles the menu items that switch the price chart's studies on and off. A second click on an
 * active study generally clears its tick, while a first click asks for parameters, stores them in
 * the window's state and ends in MaxMin. Questions run inside ExecutaPerguntas, whose false result
 * means they were not completed; handlers that ticked the item beforehand then untick it. Several
 * handlers also save the answers, to be offered the next time. The Didi Index, the Envelope and
 * the plain averages share the same average slots, so switching one on can clear another.
 */
#include "studies/estudos_preco.h"

#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/estudos_volume.h"
#include "chart/pintura/menus_pintura.h"
#include "common/chaves_config.h"
#include "indicadores/tabela_estudos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "studies/carrega_estudo.h"
#include "studies/perguntas_estudo.h"

#include <climits>
#include <cmath>

namespace qv {

namespace {


// The value offered in a prompt: what is stored under the key when it reads
// as a number, else the study's own default.
std::string Oferta(std::string_view secao, const std::string& chave, std::string_view padrao) {
  // Only readability as a number is checked, not the question's own limits, so a stored 0 is
  // offered again even where the minimum is 1.
  std::string guardado = LeConfig(kAplicacao, secao, chave);
  return LeNumero(guardado) ? guardado : std::string(padrao);
}

std::string N(int i) { return std::to_string(i); }

bool Confirma(Dialogos& d, std::string_view texto, std::string_view titulo) {
  // Anything but an explicit yes counts as a refusal.
  return d.Mensagem(texto, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta) == RespostaMsg::Sim;
}

constexpr std::string_view kAvisoAuto =
    "Enquanto esta opção estiver ativa, não será\r\npossível editar os objetos dentro do gráfico.\r\n\r\n"
    "Desative-a quando quiser editar as análises.\r\n\r\nDeseja continuar (salve análises pessoais\r\n"
    "antes de prosseguir)?";
constexpr std::string_view kPerguntaCanal =
    "Entre com o período para traçar os canais de alta e baixa ou intervalos de acumulação no gráfico.\r\n\r\n"
    "Obs.: Períodos maiores geram canais de tendências de mais longo prazo, enquanto períodos menores geram "
    "canais de tendências de mais curto prazo.";
constexpr std::string_view kPerguntaRompimento =
    "Opera apenas o rompimento da Máx/Mín da barra\r\nque gerou o sinal?\r\n\r\n1 = Não (padrão)\r\n"
    "2 = Sim (apenas na entrada)\r\n3 = Sim (entrada e saída)";
constexpr std::string_view kPerguntaSuave =
    "Aceita inserir a suavização criada pelo Quorvex?\r\n\r\nDigite 1 para Sim e 2 para Não.";
constexpr std::string_view kCicloLigado =
    "Médias Móveis Atrasadas ativadas. Ao inserir médias móveis em seus\r\n"
    "gráficos será perguntado o número de períodos que deseja atrasá-las.";
constexpr std::string_view kConfirmaDidi =
    "Para utilizar o indicador Didi Index, as 3 primeiras\r\nmédias móveis atuais serão apagadas.\r\n\r\n"
    "Deseja continuar?";
constexpr std::string_view kConfirmaEnvelope =
    "Para utilizar o indicador Envelope, a primeira\r\nmédia móvel atual será apagada.\r\n\r\nDeseja continuar?";

// The delay of an average, asked while delayed averages are on.
int PerguntaAtraso(Dialogos& d) {
  // The minimum is 0 here, so an average may be left without delay.
  return PerguntaInteiro(d, "Digite o número de períodos para atrasar a Média Móvel.",
                         "Período de Atraso da Média Móvel", "10", 0);
}

}  // namespace

void mnuAuto_Click(JanelaEstudos& j, OpcoesAnaliseAutomatica& opcoes) {
  MenusPintura& m = j.Menus();
  if (m.mnuEstudos[0]) {
    m.mnuEstudos[0] = false;
    j.MaxMin();
    return;
  }
  if (j.Caixas().Mensagem(kAvisoAuto, "ATENÇÃO - Auto Análise", BotoesMsg::SimNao, IconeMsg::Exclamacao) !=
      RespostaMsg::Sim)
    return;
  // A reference into the window's own legends, so the dialog writes straight into shared state. It
  // is emptied first because an empty text afterwards is the sign of a dialog closed without
  // confirming; old contents would pass for a confirmation.
  std::string& config = j.Legendas().ConfigAnal;
  config.clear();
  opcoes.Mostra(config);
  // Closed without confirming: the analysis stays off.
  if (config.empty()) return;
  m.mnuEstudos[0] = true;
  j.MaxMin();
}

void mnuBBand_Click(JanelaEstudos& j) {
  MenusPintura& m = j.Menus();
  if (m.mnuBBand) {
    m.mnuBBand = false;
    j.MaxMin();
    return;
  }
  // The result can be ignored: the tick is set only after the answer has arrived, so there is
  // nothing to take back when the question is not completed.
  ExecutaPerguntas(j.Caixas(), [&] {
    const std::string chave = "Bandas de Bollinger-fVar1";
    const int bb = PerguntaInteiro(j.Caixas(), "Digite o número de períodos para as Bandas de Bollinger.",
                                   "Período Bandas de Bollinger", Oferta(kSecaoPrefEstudos, chave, "20"), 1);
    j.Volume().BB = bb;
    GravaConfig(kAplicacao, kSecaoPrefEstudos, chave, N(bb));
    m.mnuBBand = true;
    j.MaxMin();
  });
}

void mnuCanal_Click(JanelaEstudos& j) {
  MenusPintura& m = j.Menus();
  if (m.mnuEstudos[4]) {
    m.mnuEstudos[4] = false;
  } else {
    const bool aceito = ExecutaPerguntas(j.Caixas(), [&] {
      // Half the days is only the suggested period. In the default rounding mode halves go to the
      // even neighbour: 45 days give 22.5 and offer 22, while 47 give 23.5 and offer 24.
      const int metade = static_cast<int>(std::nearbyint(j.Dias() / 2.0));
      j.Legendas().PeriodoCanal = PerguntaInteiro(j.Caixas(), kPerguntaCanal, "Período dos canais", N(metade), 1);
      m.mnuEstudos[4] = true;
    });
    // Without an answer the tick is still off, so the chart needs no new calculation.
    if (!aceito) return;
  }
  // Reached when switching on and when switching off, since both change what the chart shows.
  j.MarcarRetas();
  j.MaxMin();
}

void mnuCiclo_Click(JanelaEstudos& j) {
  MenusPintura& m = j.Menus();
  EstadoEstudosTendencia& t = j.Tendencia();
  // The delays of both families are cleared whichever way the switch goes, so no average keeps a
  // delay from an earlier period of use. New ones are asked for as averages are inserted.
  t.CicloMM.fill(0);
  t.CicloMMe.fill(0);
  m.mnuCiclo = !m.mnuCiclo;
  j.Caixas().Mensagem(m.mnuCiclo ? kCicloLigado : std::string_view("Médias Móveis Atrasadas desativadas."),
                      "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
  GravaConfig(kAplicacao, kSecaoPref, "Ciclo", m.mnuCiclo ? "True" : "False");
  j.MaxMin();
}

void mnuDidi_Click(JanelaEstudos& j, int Index) {
  // 0 is the form with simple averages and 1 the exponential one; other indices are ignored before
  // they can reach the two-element tick array.
  if (Index != 0 && Index != 1) return;
  MenusPintura& m = j.Menus();
  EstadoEstudosTendencia& t = j.Tendencia();
  const bool simples = Index == 0;
  // A reference to the ticks of the chosen family, so the writes below change the menu itself.
  // Slots 1 to 3 belong to the Didi Index.
  auto& medias = simples ? m.mnuMA : m.mnuME;
  const std::string janela = N(j.NumJanela());
  if (m.mnuDidi[Index]) {
    // Off: the form no longer opens with the window either.
    GravaConfig(kAplicacao, kSecaoPref, janela + "DidiIndex" + N(Index), "");
    m.mnuDidi[Index] = false;
    for (int k = 1; k <= 3; ++k) medias[k] = false;
    j.MaxMin();
    return;
  }
  bool algumaMedia = false;
  // Both families are searched, because the form takes over slots 1 to 3 of each, not just of its
  // own.
  for (int k = 1; k <= 3; ++k) algumaMedia = algumaMedia || m.mnuMA[k] || m.mnuME[k];
  if (algumaMedia) {
    // Asked before any tick changes, so a refusal leaves the chart as it was.
    if (!Confirma(j.Caixas(), kConfirmaDidi, "Didi Index")) return;
    for (int k = 1; k <= 3; ++k) m.mnuMA[k] = m.mnuME[k] = false;
  }
  // Ticked ahead of the questions because MaxMin runs inside them and must already see the form as
  // active. The two forms exclude each other: 1 - Index is the other one.
  m.mnuDidi[Index] = true;
  m.mnuDidi[1 - Index] = false;
  const bool aceito = ExecutaPerguntas(j.Caixas(), [&] {
    static constexpr const char* kSufixo[] = {"", "b", "c"};
    const std::string tipo = simples ? "Simples " : "Exponencial ";
    // For window 2 and simple averages the three keys are 2DidiIndex0PMM, 2DidiIndex0PMMb and
    // 2DidiIndex0PMMc.
    const std::string raiz = janela + (simples ? "DidiIndex0PMM" : "DidiIndex1PMME");
    static constexpr int kPadrao[] = {3, 8, 20};
    for (int k = 1; k <= 3; ++k) {
      const std::string chave = raiz + kSufixo[k - 1];
      const int p =
          PerguntaInteiro(j.Caixas(), "Digite o número de períodos para o cálculo da Média Móvel " + tipo + N(k) + ".",
                          "Período da Média Móvel " + tipo + N(k), Oferta(kSecaoPref, chave, N(kPadrao[k - 1])), 1);
      (simples ? t.PMM : t.PMME)[k] = p;
      // Each period is saved as soon as it is answered, so one given before a later question is
      // abandoned is still offered next time.
      GravaConfig(kAplicacao, kSecaoPref, chave, N(p));
    }
    // The averages are ticked together, once all three periods are known.
    for (int k = 1; k <= 3; ++k) medias[k] = true;
    j.MaxMin();
  });
  if (!aceito) m.mnuDidi[Index] = false;
}

void mnuEnvMM_Click(JanelaEstudos& j, int Index) {
  if (Index != 0 && Index != 1) return;
  MenusPintura& m = j.Menus();
  EstadoEstudosTendencia& t = j.Tendencia();
  // The index runs the other way round from the Didi Index: here 1 means simple and 0 exponential.
  const bool simples = Index == 1;
  auto& media = simples ? m.mnuMA : m.mnuME;
  if (m.mnuEnvMM[Index]) {
    m.mnuEnvMM[Index] = false;
    // The envelope is built on average 1, so switching it off removes that average too.
    media[1] = false;
    j.MaxMin();
    return;
  }
  m.mnuEnvMM[1 - Index] = false;
  // Slot 1 of either family is in the way, since only one average may serve as the centre of the
  // envelope.
  if (m.mnuMA[1] || m.mnuME[1]) {
    if (!Confirma(j.Caixas(), kConfirmaEnvelope, "Envelope")) return;
    m.mnuMA[1] = m.mnuME[1] = false;
  }
  m.mnuEnvMM[Index] = true;
  const bool aceito = ExecutaPerguntas(j.Caixas(), [&] {
    const std::string plural = simples ? "Simples" : "Exponenciais";
    const std::string tipo = simples ? "Simples" : "Exponencial";
    // The bands lie this percentage above and below the average: beyond
    // 100 % the lower one would fall under zero.
    t.Envelopes =
        PerguntaInteiro(j.Caixas(), "Digite o percentual de espaçamento das Médias Móveis " + plural + " do Envelope.",
                        "Envelope " + tipo, "10", 0, 100);
    (simples ? t.PMM : t.PMME)[1] =
        PerguntaInteiro(j.Caixas(), "Digite o número de períodos para o cálculo da Média Móvel " + tipo + ".",
                        "Período da Média Móvel " + tipo, "21", 1);
    media[1] = true;
    // The delay is a further question, put only while delayed averages are on, and goes to the
    // slot of the same family.
    if (m.mnuCiclo) (simples ? t.CicloMM : t.CicloMMe)[1] = PerguntaAtraso(j.Caixas());
    // Slot 1 now holds the envelope's average, so neither Didi form can remain ticked.
    m.mnuDidi = {false, false};
    j.MaxMin();
  });
  if (!aceito) m.mnuEnvMM[Index] = false;
}

void mnuHiLo_Click(JanelaEstudos& j) {
  MenusPintura& m = j.Menus();
  if (m.mnuEstudos[10]) {
    m.mnuEstudos[10] = false;
    j.MaxMin();
    return;
  }
  // Set before the questions so that the MaxMin inside them counts the study in; it is taken back
  // below if they are not completed.
  m.mnuEstudos[10] = true;
  EstadoEstudosTendencia& t = j.Tendencia();
  const bool aceito = ExecutaPerguntas(j.Caixas(), [&] {
    // The breakout mode is remembered only together with a period.
    const std::string p1 = LeConfig(kAplicacao, kSecaoPrefEstudos, "HiLo-fVar1");
    // With no readable period stored, a saved mode of 3 is passed over and the offers are 3
    // periods and mode 1.
    const bool lembrado = LeNumero(p1).has_value();
    const std::string_view titulo = NomeDoEstudo("HiLo");
    t.HiLo = PerguntaInteiro(j.Caixas(), "Digite o período do HiLo.", titulo, lembrado ? p1 : "3", 1);
    const int romp = PerguntaInteiro(j.Caixas(), kPerguntaRompimento, titulo,
                                     lembrado ? Oferta(kSecaoPrefEstudos, "HiLo-fVar2", "1") : "1", INT_MIN);
    // The question itself sets no lower limit, so the range is enforced here: 0 or 7 becomes mode
    // 1, while 2 and 3 are kept.
    t.HiLoRomp = romp >= 1 && romp <= 3 ? romp : 1;
    GravaConfig(kAplicacao, kSecaoPrefEstudos, "HiLo-fVar1", N(t.HiLo));
    GravaConfig(kAplicacao, kSecaoPrefEstudos, "HiLo-fVar2", N(t.HiLoRomp));
    j.MaxMin();
  });
  if (!aceito) m.mnuEstudos[10] = false;
}

void mnuMMVol_Click(JanelaEstudos& j) {
  MenusPintura& m = j.Menus();
  if (m.mnuMMVol) {
    m.mnuMMVol = false;
    j.MaxMin();
    return;
  }
  // Asked directly and not through ExecutaPerguntas, so a dismissed box arrives here as an empty
  // optional and ends in the same message as an invalid number.
  const auto resposta =
      j.Caixas().Entrada("Digite o número de períodos para o cálculo da Média Móvel Simples para Volume.",
                         "Período da Média Móvel Simples para Volume", "21");
  // The item keeps the answer as typed, fractions included.
  m.TagMMVol = resposta.value_or("");
  const auto v = resposta ? LeNumero(*resposta) : std::nullopt;
  // The finite test is needed besides the comparison, because a NaN is not <= 0 and would
  // otherwise be accepted.
  if (!v || !std::isfinite(*v) || *v <= 0) {
    j.Caixas().Mensagem(kApenasInteiros, kTituloValorInvalido, BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  m.mnuMMVol = true;
  j.MaxMin();
}

void mnuParabolico_Click(JanelaEstudos& j) {
  MenusPintura& m = j.Menus();
  if (m.mnuEstudos[9]) {
    m.mnuEstudos[9] = false;
    j.MaxMin();
    return;
  }
  m.mnuEstudos[9] = true;
  ParametrosSar& sar = j.Tendencia().sar;
  const bool aceito = ExecutaPerguntas(j.Caixas(), [&] {
    const std::string suave = LeConfig(kAplicacao, kSecaoPrefEstudos, "Parabolico-fVar3");
    // Compared as text, so only exactly "1" or "2" is offered back; any other stored content makes
    // the offer "2".
    const bool suaveValido = suave == "1" || suave == "2";
    sar.AFs = PerguntaReal(j.Caixas(), "Digite o valor do passo do Fator de Aceleração dentro da tendência.",
                           "Fator de Aceleração", Oferta(kSecaoPrefEstudos, "Parabolico-fVar1", TextoNumero(0.02)));
    sar.AFm = PerguntaReal(j.Caixas(), "Digite o valor Máximo do Fator de Aceleração.", "Fator de Aceleração",
                           Oferta(kSecaoPrefEstudos, "Parabolico-fVar2", TextoNumero(0.2)));
    sar.SarSuave = PerguntaInteiro(j.Caixas(), kPerguntaSuave, "Suavização", suaveValido ? suave : "2", INT_MIN);
    // Saved only after all three answers, so an abandoned dialogue leaves the stored offers
    // unchanged. The factors are written with TextoNumero, which also formats the default offers.
    GravaConfig(kAplicacao, kSecaoPrefEstudos, "Parabolico-fVar1", TextoNumero(sar.AFs));
    GravaConfig(kAplicacao, kSecaoPrefEstudos, "Parabolico-fVar2", TextoNumero(sar.AFm));
    GravaConfig(kAplicacao, kSecaoPrefEstudos, "Parabolico-fVar3", N(sar.SarSuave));
    j.MaxMin();
  });
  if (!aceito) m.mnuEstudos[9] = false;
}

namespace {

void Media(JanelaEstudos& j, int n, bool simples) {
  // Slots run from 1 to 10; any other index is ignored before it touches the arrays.
  if (n < 1 || n > 10) return;
  MenusPintura& m = j.Menus();
  EstadoEstudosTendencia& t = j.Tendencia();
  auto& item = simples ? m.mnuMA : m.mnuME;
  if (item[n]) {
    item[n] = false;
  } else {
    const bool aceito = ExecutaPerguntas(j.Caixas(), [&] {
      const std::string tipo = simples ? "Simples " : "Exponencial ";
      // Each average offers its own place in the ladder 4, 7, 10 ... 31.
      (simples ? t.PMM : t.PMME)[n] =
          PerguntaInteiro(j.Caixas(), "Digite o número de períodos para o cálculo da Média Móvel " + tipo + N(n) + ".",
                          "Período da Média Móvel " + tipo + N(n), N(3 * n + 1), 1);
      item[n] = true;
      if (m.mnuCiclo) (simples ? t.CicloMM : t.CicloMMe)[n] = PerguntaAtraso(j.Caixas());
    });
    // Leaves before the Didi ticks are cleared, so an unanswered period question changes nothing.
    if (!aceito) return;
  }
  // An average changed by hand is no longer the Didi Index's.
  m.mnuDidi = {false, false};
  j.MaxMin();
}

}  // namespace

// Both menu groups share Media; the flag alone selects the ticks, periods and delays it works on.
void mnuMA_Click(JanelaEstudos& j, int Index) { Media(j, Index, true); }
void mnuME_Click(JanelaEstudos& j, int Index) { Media(j, Index, false); }

}  // namespace qv
