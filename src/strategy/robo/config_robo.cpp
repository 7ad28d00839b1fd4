/*
 * Holds the rules behind the robot's configuration window, working on a plain record of its
 * controls, with dialogs and the router passed in. CarregaEConfig fills the controls from the
 * saved configuration, the click and focus functions keep dependent controls consistent, and
 * AplicaOK or AplicaAceitar check and write them back. Both need a running router and a confirmed
 * link before the saved configuration changes. PodeFechar finally decides whether the window may
 * close and whether the robot is released.
 */
#include "strategy/robo/config_robo.h"

#include <cctype>
#include <cmath>

#include "common/conversoes.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "platform/textos.h"
#include "ordens/ordem_robo_texto.h"
#include "ordens/roteador.h"
#include "strategy/window/aplicacao_estrategia.h"

namespace qv {

namespace {

constexpr const char* kSemiAutomatico = "ATENÇÃO: Os Timers não possuem efeito no modo Semi-Automático.";
// The two pre-send warnings are shared by the exit field's reaction and by AplicaOK, so both use
// the same wording.
constexpr const char* kStopGainPreEnvio =
    "O Stop Gain precisa estar ligado para usar o Pré-Envio,\r\najuste alterado para 0 (zero).";
constexpr const char* kDayTradePreEnvio =
    "O flag Day-Trade precisa estar ligado para usar o Pré-Envio,\r\najuste alterado para 0 (zero).";
constexpr const char* kIgnoraConferencia =
    "Tem certeza que deseja IGNORAR a conferência de ordens que\r\ndesativa o Robô em caso de falha no envio da "
    "ordem?";
constexpr const char* kRoteadorVermelho =
    "O roteador de ordens ficou VERMELHO?\r\n\r\nSe ele ficar preto não receberá as\r\nordens do Quorvex.";
constexpr const char* kFaltaLogin =
    "Faça o login corretamente na sua corretora pelo roteador de\r\nordens DA Duzuve, ou esta função ficará inativa.";

std::string Apara(const std::string& t) { return std::string(AparaEspacos(t)); }

// Blanks, accents and case do not matter: " pré-envio " also matches.
bool PreEnvio(const std::string& t) { return MaiusculasAscii(TiraAcentos(Apara(t))) == "PRE-ENVIO"; }

// Besides the message, it leaves in c.foco the name of the control at fault.
void Erro(Dialogos& d, ControlesEConfig& c, const std::string& texto, const std::string& titulo,
          const std::string& foco) {
  d.Mensagem(texto, titulo, BotoesMsg::Ok, IconeMsg::Critico);
  c.foco = foco;
}

void SemiAutomatico(Dialogos& d) { d.Mensagem(kSemiAutomatico, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao); }

// The router runs, the link command reaches it and the user says it turned
// red: the last checks before anything is written.
bool RoteadorConfirma(const ContextoEConfig& x, Dialogos& d, RoteadorRobo& rot) {
  // A failed send ends here without a message of its own; a negative answer to the question is
  // explained to the user first.
  if (!rot.Envia(ComandoLigacao(x.Log_Codigo, x.TokenSessao))) return false;
  if (d.Mensagem(kRoteadorVermelho, "Pergunta Importante", BotoesMsg::SimNao, IconeMsg::Pergunta) !=
      RespostaMsg::Sim) {
    d.Mensagem(kFaltaLogin, "Falta Login Corretora", BotoesMsg::Ok, IconeMsg::Critico);
    return false;
  }
  return true;
}

// Even when it opens the router it returns false, so the pressed button does nothing more and has
// to be pressed again once the router runs.
bool RoteadorRodando(Dialogos& d, RoteadorRobo& rot) {
  if (rot.Rodando()) return true;
  d.Mensagem("O roteador de ordens será aberto agora", "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
  rot.Abre();
  return false;
}

// Tests the name after cleaning it and leaves the cleaned text in the control. Blanks alone end up
// empty and are refused, while "***" becomes "---" and passes.
bool NomeValido(ControlesEConfig& c, Dialogos& d) {
  c.txtNome = RegraNome(c.txtNome);
  if (!c.txtNome.empty()) return true;
  Erro(d, c, "Escolha um nome para sua estratégia.", "Falta Nome", "txtNome");
  return false;
}

}  // namespace

// Infinity and NaN count as no number, so callers can compare and round the value without testing
// for them.
std::optional<double> NumeroDigitado(const std::string& texto) {
  const std::optional<double> v = LeNumero(texto);
  return v && std::isfinite(*v) ? v : std::nullopt;
}

// Builds a name of plain letters, digits, "-" and "_": "Médias 9/21" becomes "Medias-9-21". The
// result passes through again unchanged, so it can be applied both on leaving the field and on
// saving.
std::string RegraNome(const std::string& texto) {
  const std::string semAcento = TiraAcentos(texto);
  // The first 20 characters: a character left with its accent counts once.
  std::string primeiros;
  int n = 0;
  for (size_t i = 0; i < semAcento.size() && n < 20; ++n) {
    size_t tam = 1;
    // The lead byte of a UTF-8 character tells its length, so the cut at 20 never splits a
    // character. Leading blanks count towards the 20 because trimming comes afterwards.
    const auto b = static_cast<unsigned char>(semAcento[i]);
    if (b >= 0xF0) tam = 4;
    else if (b >= 0xE0) tam = 3;
    else if (b >= 0xC0) tam = 2;
    primeiros += semAcento.substr(i, tam);
    i += tam;
  }
  const std::string aparado = Apara(primeiros);
  std::string r;
  for (size_t i = 0; i < aparado.size();) {
    const auto b = static_cast<unsigned char>(aparado[i]);
    size_t tam = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    // A character of several bytes becomes a single dash. The unsigned byte matters, since
    // std::isalnum is undefined for negative values.
    const bool vale = tam == 1 && (std::isalnum(b) || b == '-' || b == '_');
    r += vale ? static_cast<char>(b) : '-';
    i += tam;
  }
  return r;
}

std::optional<std::string> RegraHoraFim(const std::string& texto) {
  // The zeros guarantee five characters even for an empty text: "9:30" becomes "09:30", while
  // "930" becomes "00930" and fails for want of the colon. Only the shape is checked, so "24:00"
  // passes, the value the error text in AplicaOK offers for turning the limit off.
  const std::string t = "00000" + texto;
  const std::string h = t.substr(t.size() - 5);
  auto digito = [&](size_t i) { return std::isdigit(static_cast<unsigned char>(h[i])) != 0; };
  if (h[2] != ':' || !digito(0) || !digito(1) || !digito(3) || !digito(4)) return std::nullopt;
  return h;
}

std::string ItemTimer(int indice) { return indice <= 0 ? "Nenhum" : std::to_string(indice) + " Min"; }

std::string ComandoLigacao(const std::string& Log_Codigo, const std::string& TokenSessao) {
  return "X " + ChaveRobo(Log_Codigo, TokenSessao) + " X";
}

std::string ChaveZQOP(int NumJanela, const std::string& TokenSessao) {
  return ChaveRoboZQOP(NumJanela, TokenSessao);
}

// An answer that is no number, or is beyond 1e9 in size, gives "50"; the bound also keeps the
// conversion to an integer in range. An answer of 7.6 gives "8".
std::string AjusteMaximoDaResposta(const std::string& resposta) {
  const std::optional<double> v = LeNumero(Apara(resposta));
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e9) return "50";
  return std::to_string(static_cast<long long>(std::nearbyint(*v)));
}

// ---------------------------------------------------------------------------
// Reactions.

void cboTimerE_Click(ControlesEConfig& c) {
  // Choosing no timer wipes its two texts. Code that restores a configuration must therefore set
  // the index, call this, and fill the texts last.
  c.timerEHabilitado = c.cboTimerE > 0;
  if (!c.timerEHabilitado) c.txtPontosTimerE.clear(), c.txtLimiteTimerE.clear();
}

void cboTimer_Click(ControlesEConfig& c) {
  // The exit timer follows the same rule as the entry timer.
  c.timerHabilitado = c.cboTimer > 0;
  if (!c.timerHabilitado) c.txtPontosTimer.clear(), c.txtLimiteTimer.clear();
}

void optAtivo_Click(ControlesEConfig& c, bool outro) {
  c.outroAtivo = outro;
  c.txtAtivoHabilitado = outro;
  if (outro) {
    // Another symbol always trades at the adjusted price.
    optPreco_Click(c, false);
    // Set after optPreco_Click, which has already switched the controls to the adjusted price;
    // from here the price choice stays locked until the chart's own symbol is chosen again.
    c.precosHabilitados = false;
  } else {
    c.precosHabilitados = true;
  }
}

// The exact price leaves no room for adjustments, so both adjustment texts become "0" and their
// controls are disabled. Going back to the adjusted price enables them again but does not bring
// the old texts back.
void optPreco_Click(ControlesEConfig& c, bool exato) {
  c.precoExato = exato;
  if (!exato) {
    c.txtPontosHabilitado = true;
    c.chkAjusteSaidaHabilitado = true;
    c.txtPontosSaidaHabilitado = c.chkAjusteSaida;
    c.ajudaPrecoExato = false;
    return;
  }
  c.txtPontosHabilitado = false;
  c.txtPontos = "0";
  c.chkAjusteSaidaHabilitado = false;
  c.txtPontosSaidaHabilitado = false;
  c.txtPontosSaida = "0";
  // Each choice of the exact price flips the help, so choosing it a second time in a row hides it.
  c.ajudaPrecoExato = !c.ajudaPrecoExato;
}

void chkDesativa_Click(ControlesEConfig& c, Dialogos& d) {
  // Only switching the check off needs a confirmation. Any answer but yes switches it on again.
  if (c.chkDesativa) return;
  if (d.Mensagem(kIgnoraConferencia, "Desativação do Robô", BotoesMsg::SimNao, IconeMsg::Pergunta) ==
      RespostaMsg::Sim)
    return;
  c.chkDesativa = true;
  c.foco = "chkDesativa";
}

// Needs two confirmations before automatic mode stays on. The return value tells only whether the
// user wants the help page; false is also what a refusal gives, so the mode itself must be read
// from c.automatico.
bool optRobotSim_Click(ControlesEConfig& c, Dialogos& d) {
  c.automatico = true;
  // A refusal goes through optRobotNao_Click, so the user also gets the warning about timers in
  // semi-automatic mode.
  auto recusa = [&] {
    c.automatico = false;
    optRobotNao_Click(c, d);
    return false;
  };
  if (d.Mensagem("Tem certeza que deseja ativar esta função?\r\n\r\nÉ altamente recomendável que este computador "
                 "fique\r\n100% dedicado ao Quorvex para esta função.",
                 "Pergunta Importante", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return recusa();
  if (d.Mensagem("Você está prestes a ativar o ROBÔ para envio\r\nAUTOMÁTICO de ordens ao pregão eletrônico."
                 "\r\n\r\nSe mal configurada, esta função pode acarretar\r\nem prejuízos financeiros.\r\n\r\n"
                 "Tem certeza que deseja ativar o robô agora?",
                 "Confirmação Importante", BotoesMsg::SimNao, IconeMsg::Exclamacao) != RespostaMsg::Sim)
    return recusa();
  d.Mensagem("ATENÇÃO: Seu robô será ativo assim que você\r\nclicar no botão \"Ver no Gráfico\" na próxima tela."
             "\r\n\r\nCertifique-se de estar logado na sua corretora\r\npelo DA Duzuve e de ter digitado a sua "
             "assinatura\r\ndigital dentro da boleta de ordens.",
             "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
  return d.Mensagem("Deseja ver a AJUDA sobre esta configuração no\r\nsite do Quorvex agora?", "Pergunta",
                    BotoesMsg::SimNao, IconeMsg::Pergunta, 2) == RespostaMsg::Sim;
}

void optRobotNao_Click(ControlesEConfig& c, Dialogos& d) {
  c.automatico = false;
  SemiAutomatico(d);
}

void txtNome_LostFocus(ControlesEConfig& c) { c.txtNome = RegraNome(c.txtNome); }

void txtPontosSaida_LostFocus(ControlesEConfig& c, const ContextoEConfig& x, Dialogos& d) {
  // Only the pre-send wording is examined here. Numbers need no check, and other text is left for
  // AplicaOK to refuse.
  if (NumeroDigitado(c.txtPontosSaida) || !PreEnvio(c.txtPontosSaida)) return;
  if (!(x.booStop && x.booStopG)) {
    c.txtPontosSaida = "0";
    d.Mensagem(kStopGainPreEnvio, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
  }
  // This test is independent of the one above, so with both conditions missing the user sees both
  // messages.
  if (!x.booDayTrade) {
    c.txtPontosSaida = "0";
    d.Mensagem(kDayTradePreEnvio, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
  }
}

void txtLimite_LostFocus(ControlesEConfig& c, bool saida, Dialogos& d) {
  // One function serves both timers; saida picks the exit limit, otherwise the entry limit.
  std::string& t = saida ? c.txtLimiteTimer : c.txtLimiteTimerE;
  if (const std::optional<double> v = NumeroDigitado(t)) {
    if (*v <= 0) {
      t.clear();
      d.Mensagem("Insira um valor positivo para ativar o Limite Máximo de Oscilação\r\npara o Disparo do Timer.",
                 "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    }
  } else {
    // Text that is no number is cleared without an error, since an empty limit is allowed. Zero or
    // less is cleared with one.
    t.clear();
  }
  d.Mensagem("O valor Limite Máx é usado apenas no Disparo da alteração da ordem,\r\no preço final pode "
             "ultrapassar este valor dependendo das condições\r\ndo mercado no momento de sua execução.",
             saida ? "Informação Importante - Timer Saída" : "Informação Importante - Timer Entrada", BotoesMsg::Ok,
             IconeMsg::Informacao);
}

// ---------------------------------------------------------------------------
// Opening.

ControlesEConfig CarregaEConfig(const RoboConfigJanela& r, bool produtoSinal, Dialogos& d) {
  // Defaults come first and saved values over them. The order matters because the click functions
  // called on the way clear or reset texts.
  const ValoresRobo& v = r.v;
  ControlesEConfig c;
  c.cboTimerE = 0;
  cboTimerE_Click(c);
  // The exit timer starts at index 3 and keeps it when the saved configuration has no exit
  // adjustment.
  c.cboTimer = 3;
  cboTimer_Click(c);
  c.txtNome = r.RbtNome;
  if (RoboNoSimboloDoGrafico(v.RbtPapel)) {
    optAtivo_Click(c, false);
  } else {
    optAtivo_Click(c, true);
    c.txtAtivo = v.RbtPapel;
  }
  // For the signal product the arrow option is forced on and its control disabled.
  c.chkUsarFlechaHabilitado = !produtoSinal;
  c.chkUsarFlecha = produtoSinal || v.UsarFlecha;
  c.virar = v.RbtVIRA;
  c.txtQtde = v.RbtQtde;
  // Any saved time that is not five characters long is replaced by "16:30".
  c.txtHoraFim = v.RbtHoraFim.size() == 5 ? v.RbtHoraFim : "16:30";
  optPreco_Click(c, false);
  // A saved price is "M" followed by the adjustment, so "M5" shows "5", or it is the word "Exato".
  if (v.RbtPreco.empty() || v.RbtPreco[0] == 'M') {
    c.txtPontos = v.RbtPreco.empty() ? std::string() : v.RbtPreco.substr(1);
  } else if (v.RbtPreco == "Exato") {
    // With another symbol the price choice is locked by optAtivo_Click, so a saved exact price is
    // not selected; the adjustment still becomes "0".
    if (c.precosHabilitados) optPreco_Click(c, true);
    c.txtPontos = "0";
  } else {
    c.txtPontos.clear();
  }
  if (v.RbtTimerE >= 1) {
    // Capped at 120 before the click function enables the fields; the texts follow because an
    // index of zero would have cleared them.
    c.cboTimerE = std::min(v.RbtTimerE, 120);
    cboTimerE_Click(c);
    c.txtPontosTimerE = v.RbtTimerAjusteE;
    c.txtLimiteTimerE = v.RbtTimerLimiteE;
  }
  c.chkAjusteSaida = true;
  if (v.RbtAjusteSaida) {
    c.txtPontosSaida = v.RbtPontosSaida;
    c.cboTimer = v.RbtTimer >= 1 ? std::min(v.RbtTimer, 120) : 0;
    cboTimer_Click(c);
    if (v.RbtTimer >= 1) {
      c.txtPontosTimer = v.RbtTimerAjuste;
      c.txtLimiteTimer = v.RbtTimerLimite;
    }
  } else {
    // Without a saved exit adjustment the exit takes the entry's value, which is why txtPontos has
    // to be settled before this point.
    c.txtPontosSaida = c.txtPontos;
  }
  // A named configuration not marked as ZQOP opens in simple mode. Everything else, including a
  // window without a name, opens in the ZQOP mode with quantity "0".
  if (!r.RbtZQOP && !r.RbtNome.empty()) {
    c.simples = true;
    c.fraZQOP = false;
    if (v.RbtAuto) {
      c.automatico = true;
      c.chkDesativa = v.RbtDesativa == 1;
    } else {
      c.automatico = false;
      // The warning appears on opening only if a timer is actually saved.
      if (v.RbtTimer >= 1 || v.RbtTimerE >= 1) SemiAutomatico(d);
    }
  } else {
    c.simples = false;
    c.txtQtde = "0";
    c.fraZQOP = true;
  }
  return c;
}

// ---------------------------------------------------------------------------
// The buttons.

bool AplicaOK(ControlesEConfig& c, RoboConfigJanela& r, const ContextoEConfig& x, Dialogos& d, RoteadorRobo& rot) {
  // Checks run in the order the user should correct them, and each failure returns false with r
  // untouched. The controls, however, may already hold cleaned or reset texts by then.
  c.foco.clear();
  if (!RoteadorRodando(d, rot)) return false;
  RoboConfigJanela n = r;  // written back whole once every check passed
  ValoresRobo& v = n.v;
  if (!NomeValido(c, d)) return false;
  n.RbtNome = c.txtNome;

  const std::optional<double> q = NumeroDigitado(c.txtQtde);
  if (!q) {
    Erro(d, c, "Preencha a Quantidade da ordem.", "Falta Quantidade", "txtQtde");
    return false;
  }
  // Values of 1e15 or more become 0 instead of overflowing the conversion, and are then refused
  // like any quantity below one. Rounding goes to the nearest whole, so 0.4 is refused too.
  const long long quantidade = std::fabs(*q) < 1e15 ? static_cast<long long>(std::nearbyint(*q)) : 0;
  c.txtQtde = std::to_string(quantidade);
  if (quantidade <= 0) {
    Erro(d, c, "Preencha a Quantidade da ordem corretamente.", "Erro na Quantidade", "txtQtde");
    return false;
  }
  v.RbtQtde = c.txtQtde;

  std::string outroSimbolo;
  if (!c.outroAtivo) {
    // The chart's own symbol is stored as "M" plus the adjustment, another symbol as its plain
    // code.
    v.RbtPapel = "M" + c.txtPontos;
  } else {
    outroSimbolo = MaiusculasAscii(Apara(c.txtAtivo));
    if (outroSimbolo.empty()) {
      Erro(d, c, "Preencha o código do ativo.", "Falta Ativo", "txtAtivo");
      return false;
    }
    for (char ch : outroSimbolo)
      if (!std::isalnum(static_cast<unsigned char>(ch))) {
        Erro(d, c, "O código do ativo deve ter apenas letras e números.", "Erro no Ativo", "txtAtivo");
        return false;
      }
    c.txtAtivo = outroSimbolo;
    v.RbtPapel = outroSimbolo;
  }

  // Shared by the two places that need a numeric entry adjustment: before the timers are taken
  // over and again when the price is written.
  auto ajusteValido = [&] {
    if (NumeroDigitado(c.txtPontos)) return true;
    Erro(d, c, "Preencha o valor ($) de ajuste do Preço.", "Falta Valor Absoluto do Preço", "txtPontos");
    return false;
  };
  if (!c.precoExato) {
    if (!ajusteValido()) return false;
    if (c.cboTimerE > 0) {
      v.RbtTimerE = c.cboTimerE;
      // An unreadable timer adjustment falls back to "0" without stopping the save, while the
      // limit is stored as it stands in the control.
      if (!NumeroDigitado(c.txtPontosTimerE)) c.txtPontosTimerE = "0";
      v.RbtTimerAjusteE = c.txtPontosTimerE;
      v.RbtTimerLimiteE = c.txtLimiteTimerE;
    } else {
      v.RbtTimerE = 0, v.RbtTimerAjusteE = "0", v.RbtTimerLimiteE.clear();
    }
    // The exit adjustment is either a number or the pre-send wording; anything else is refused.
    if (!NumeroDigitado(c.txtPontosSaida)) {
      if (!PreEnvio(c.txtPontosSaida)) {
        Erro(d, c, "Preencha o valor ($) de ajuste do Preço de Saída\r\nou selecione o Pré-Envio.",
             "Falta Valor Absoluto do Preço de Saída", "txtPontosSaida");
        return false;
      }
      // Stricter than the check on leaving the field, as opStop must also be 0. The field is reset
      // to "0" and the save stops, so the user sees the changed value before pressing again.
      if (!(x.booStop && x.booStopG && x.opStop == 0)) {
        c.txtPontosSaida = "0";
        d.Mensagem(kStopGainPreEnvio, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
        return false;
      }
      if (!x.booDayTrade) {
        c.txtPontosSaida = "0";
        d.Mensagem(kDayTradePreEnvio, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
        return false;
      }
      // Whatever spelling was typed, one fixed form is stored. Pre-send also switches the arrow
      // option on.
      c.txtPontosSaida = "Pré-Envio";
      c.chkUsarFlecha = true;
    }
    v.RbtAjusteSaida = true;
    v.RbtPontosSaida = c.txtPontosSaida;
    if (c.cboTimer > 0) {
      v.RbtTimer = c.cboTimer;
      if (!NumeroDigitado(c.txtPontosTimer)) c.txtPontosTimer = "0";
      v.RbtTimerAjuste = c.txtPontosTimer;
      v.RbtTimerLimite = c.txtLimiteTimer;
    } else {
      v.RbtTimer = 0, v.RbtTimerAjuste = "0", v.RbtTimerLimite.clear();
    }
  } else {
    c.txtPontos = "0";
  }

  if (x.produtoSinal) {
    const std::optional<double> ajuste = NumeroDigitado(c.txtPontos);
    const std::optional<double> maximo = NumeroDigitado(x.AjusteMaximo);
    // With a maximum of 50, an adjustment of 80 becomes 50 and the user is told. If either value
    // is no number, nothing is capped.
    if (ajuste && maximo && *ajuste > *maximo) {
      c.txtPontos = x.AjusteMaximo;
      const std::string s = *maximo > 0 ? "+" : "";
      d.Mensagem("O Ajuste máximo para o Varelux é de " + s + x.AjusteMaximo + " pontos.\r\n\r\nO seu Ajuste foi "
                 "alterado para " + s + x.AjusteMaximo + ".",
                 "Ajuste Máximo - Varelux", BotoesMsg::Ok, IconeMsg::Informacao);
    }
  }
  v.RbtVIRA = c.virar;

  const std::optional<std::string> hora = RegraHoraFim(c.txtHoraFim);
  // Yields the same last five characters that RegraHoraFim examined, so the control shows the
  // padded text even when the time is refused.
  c.txtHoraFim = ("00000" + c.txtHoraFim).substr(c.txtHoraFim.size());
  if (!hora) {
    Erro(d, c, "Preencha o horário limite para abertura de posições.\r\n\r\nPara desativar este campo preencha "
               "\"24:00\".",
         "Falta Horário Limite", "txtHoraFim");
    return false;
  }
  v.RbtHoraFim = *hora;

  if (!c.precoExato) {
    if (!ajusteValido()) return false;
    v.RbtPreco = "M" + c.txtPontos;
  } else {
    v.RbtPreco = "Exato";
  }
  v.UsarFlecha = x.produtoSinal || c.chkUsarFlecha;

  // Saving without the order check is asked about again here. Any answer but yes switches the
  // check back on and stops the save.
  if (!c.chkDesativa) {
    if (d.Mensagem(kIgnoraConferencia, "Desativação do Robô - se necessário", BotoesMsg::SimNao,
                   IconeMsg::Pergunta) != RespostaMsg::Sim) {
      c.chkDesativa = true;
      c.foco = "chkDesativa";
      return false;
    }
  }
  v.RbtDesativa = c.chkDesativa ? 1 : 0;
  n.RbtZQOP = false;

  // Placed last because it sends the link command and questions the user, which makes sense only
  // for a configuration that passed everything else.
  if (!RoteadorConfirma(x, d, rot)) return false;
  v.RbtAuto = c.automatico;
  // The single point where the caller's configuration changes, so no failed check can leave it
  // half updated.
  r = n;
  // The other symbol is stored under the window's number, and only after the configuration was
  // accepted.
  if (!outroSimbolo.empty())
    GravaConfig(kAplicacao, "GrafAbertPapel", "Rbt" + std::to_string(x.NumJanela), outroSimbolo);
  if (!v.RbtAuto && (v.RbtTimer >= 1 || v.RbtTimerE >= 1)) SemiAutomatico(d);
  return true;
}

bool AplicaAceitar(ControlesEConfig& c, RoboConfigJanela& r, const ContextoEConfig& x, Dialogos& d,
                   RoteadorRobo& rot) {
  c.foco.clear();
  if (!RoteadorRodando(d, rot)) return false;
  // In simple mode this button just hides the ZQOP frame and reports that nothing was applied.
  if (c.simples) {
    c.fraZQOP = false;
    return false;
  }
  if (!NomeValido(c, d)) return false;
  if (!RoteadorConfirma(x, d, rot)) return false;
  // From here on there is no way to fail, so r is written directly instead of through a copy as in
  // AplicaOK.
  r.v.RbtAuto = c.automatico;
  VerificaRoboZQOP(x.NumJanela, c.txtNome, d);
  r.RbtNome = c.txtNome;
  r.RbtZQOP = true;
  r.RbtOK = true;
  // A "0" is stored rather than an empty text, because PodeFechar takes an empty quantity as a
  // sign to drop the robot.
  r.v.RbtQtde = "0";
  c.txtQtde = "0";
  const std::string secao = std::to_string(x.NumJanela);
  // The entries go out in one batch, in a section named after the window's number, so each window
  // has its own set.
  GravaConfigLote("ZQOP-Robot", {{secao, "Status", "1"},
                                 {secao, "Bloq", "1"},
                                 {secao, "Chave", ChaveZQOP(x.NumJanela, x.TokenSessao)},
                                 {secao, "Nome", r.RbtNome},
                                 {secao, "Papel", x.simbolo},
                                 {secao, "Sentido", x.CV == 1 ? "V" : "C"}});
  d.Mensagem("Agora é necessário carregar o layout na tela de Operação Avançada - ZQOP", "IMPORTANTE", BotoesMsg::Ok,
             IconeMsg::Informacao);
  return true;
}

bool PodeFechar(const ControlesEConfig& c, bool aplicado, RoboConfigJanela& r, bool& soltaRobo, Dialogos& d) {
  // Cleared first, so that it is true only when the robot is really dropped.
  soltaRobo = false;
  // With quantity and name both filled, the window closes only after a successful apply. Emptying
  // either one is the way out without applying: the saved name and quantity are wiped and
  // soltaRobo tells the caller to release the robot.
  if (!c.txtQtde.empty() && !c.txtNome.empty()) {
    if (aplicado) return true;
    d.Mensagem("Para sair desta tela apague o nome da estratégia.", "Sair", BotoesMsg::Ok, IconeMsg::Informacao);
    return false;
  }
  r.RbtNome.clear();
  r.v.RbtQtde.clear();
  soltaRobo = true;
  return true;
}

}  // namespace qv
