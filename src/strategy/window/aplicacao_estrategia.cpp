/*
 * Takes the strategy window's settings through their checks and questions, completes the
 * definition on the model and then updates the advanced-operation screen's stored line for the
 * chart window. PreparaAplicacao drives the rest: ConfereEstudos comes first, the robot and date
 * questions follow, and the stored line is touched only after CompletaDefinicao succeeds. That
 * line lives in the configuration store under the window number, where a robot tied to the screen
 * writes it and VerificaRoboZQOP keeps or deletes it for another robot.
 */
#include "strategy/window/aplicacao_estrategia.h"

#include "common/enderecos.h"
#include "common/md5.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

namespace qv {

namespace {

constexpr std::string_view kAplicacaoZQOP = "ZQOP-Robot";
// Shared with the advanced-operation screen, which checks the key.
constexpr std::string_view kSufixoChaveZQOP = "zq";

// The period's text is taken as intraday when it starts with "I"; the empty test guards the index.
bool ComecaComI(const std::string& t) { return !t.empty() && t[0] == 'I'; }

}  // namespace

bool ConfereEstudos(ModeloEstrategia& m, Dialogos& dialogos) {
  int compra = 0, venda = 0;
  for (size_t k = 0; k < 4; ++k) {
    compra += m.chkCEst[k].marcado;
    venda += m.chkVEst[k].marcado;
  }
  // The ticks are counted per side over the four studies: two for buying and none for selling
  // still fails.
  if (compra >= 1 && venda >= 1) return true;
  dialogos.Mensagem("Selecione quais estudos marcarão a Compra e a Venda.", "Advertência", BotoesMsg::Ok,
                    IconeMsg::Exclamacao);
  m.lblForm_Click(0);
  return false;
}

std::string ChaveRoboZQOP(int NumJanela, const std::string& token) {
  // Window 81 gives the plain text "81", while window 80 still gets a digest.
  if (NumJanela > 80) return std::to_string(NumJanela);
  // The suffix is a setting, so the screen and the program can change it together.
  const std::string sufixo = LeConfig(kAplicacao, "Robo", "SufixoChaveZQOP", kSufixoChaveZQOP);
  return CalculaMD5(std::to_string(NumJanela) + "-" + token + sufixo);
}

void VerificaRoboZQOP(int NumJanela, const std::string& nomeAtual, Dialogos& dialogos) {
  const std::string secao = std::to_string(NumJanela);
  // Only a line with Status "1" raises the question; any other is deleted without asking.
  if (LeConfig(kAplicacaoZQOP, secao, "Status") == "1") {
    const RespostaMsg r = dialogos.Mensagem(
        "Já existia uma estratégia ativa neste gráfico e vinculada\r\nà Tela ZQOP (Operação Avançada). Deseja "
        "mantê-la?\r\n\r\nSe você está retomando uma operação clique em \"SIM\".\r\n\r\nNome da Estratégia Ativa: " +
            LeConfig(kAplicacaoZQOP, secao, "Nome") + "\r\nNome da Estratégia Atual: " + nomeAtual,
        "Pergunta", BotoesMsg::SimNao, IconeMsg::Pergunta);
    // Leaving here is what keeps the line, as every other path reaches the deletion below.
    if (r == RespostaMsg::Sim) return;
  }
  ApagaConfig(kAplicacaoZQOP, secao);
}

ResultadoAplicacao PreparaAplicacao(ModeloEstrategia& m, Dialogos& dialogos, const std::string& token,
                                    const std::string& intervalo) {
  ResultadoAplicacao r;
  if (!ConfereEstudos(m, dialogos)) return r;
  DefinicaoEstrategia& d = m.Definicao();
  const GraficoDaEstrategia& g = m.Grafico();
  // With MudaW set the questions below are skipped, but the study check above and
  // CompletaDefinicao still run and can stop the application.
  const bool silencio = m.MudaW;
  const auto cancelada = [&] {
    dialogos.Mensagem("Operação cancelada.", "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
    return r;
  };
  // Both a robot name and the ticked order box are needed; otherwise the header stays unlocked and
  // the stored line is left alone.
  if (!d.RbtNome.empty() && m.chkOrd.marcado) {
    if (!silencio) {
      // The interval box is named only for an intraday period; a daily chart shows its period text
      // instead.
      const std::string tempo = ComecaComI(g.periodo) ? "Tempo: Intraday de " + intervalo + " min"
                                                      : "Tempo: " + g.periodo;
      const RespostaMsg resp = dialogos.Mensagem(
          "Enquanto o Robô - Operação Automática - estiver ativo\r\nnão será possível trocar o ativo/tempo "
          "gráfico.\r\n\r\nConfira o seu gráfico:\r\n\r\nAtivo: " +
              g.simbolo + "\r\n\r\n" + tempo + "\r\n\r\nDeseja continuar e ativar o Robô - Operação Automática?",
          "Confirmação Importante", BotoesMsg::SimNao, IconeMsg::Pergunta);
      if (resp != RespostaMsg::Sim) return cancelada();
    }
    if (m.lDISPTag == "M" && m.optDisparo.selecionado == 0 && !silencio) {
      const RespostaMsg resp = dialogos.Mensagem(
          "O flag \"Dispara na próx. barra\" está desativado. Deseja continuar?\r\n\r\nSe o estudo é "
          "personalizado, confira a necessidade deste flag no link:\r\n" +
              SitePrincipal() + "/comunidade",
          "Atenção", BotoesMsg::SimNao, IconeMsg::Exclamacao);
      if (resp != RespostaMsg::Sim) return cancelada();
    }
    if (m.chkBuscarHMax.marcado && !silencio) {
      const RespostaMsg resp = dialogos.Mensagem(
          "O flag \"Buscar Histórico Máximo\" está ativo. Deseja desligá-lo para deixar o gráfico mais "
          "rápido?\r\n\r\nObs.: Esta função não interfere na operação do Robô.",
          "Agilizar Robô", BotoesMsg::SimNao, IconeMsg::Informacao);
      // Either answer goes on: unlike the two questions before it, a "Não" here cancels nothing.
      if (resp == RespostaMsg::Sim) m.Marca(m.chkBuscarHMax, false);
    }
    // The robot trades the whole history: no date range.
    m.Marca(m.chkData, false);
    // The click handler is called after each change of mark, so that the model applies the rules
    // tied to the box.
    m.chkData_Click();
    m.Marca(m.chkDataF, false);
    m.chkDataF_Click();
    r.travaCabecalho = true;
  }
  // Dates in reverse order: asked before anything reaches the chart.
  if (m.chkData.marcado && m.chkDataF.marcado && !silencio && m.dtpDataF.amd < m.dtpData.amd) {
    // The dates are yyyymmdd text, so comparing the strings compares the days; equal dates pass
    // without a question.
    const RespostaMsg resp = dialogos.Mensagem(
        "A data final deve ser maior do que a data inicial.\r\n\r\nDeseja desativar a data final e continuar?",
        "Datas Divergentes", BotoesMsg::SimNao, IconeMsg::Pergunta);
    // This refusal ends without the "Operação cancelada." message that the robot's questions give.
    if (resp != RespostaMsg::Sim) return r;
    m.Marca(m.chkDataF, false);
    m.chkDataF_Click();
  }
  // A failure here can return travaCabecalho already true, so completa must be tested before the
  // lock is applied.
  if (!m.CompletaDefinicao()) return r;
  if (r.travaCabecalho) {
    const std::string secao = std::to_string(g.NumJanela);
    if (d.RbtZQOP) {
      // Written after the definition is complete, so a cancelled application leaves the earlier
      // line as it was. The direction is "C" for CV 0 and "V" for any other value.
      GravaConfigLote(kAplicacaoZQOP, {{secao, "Status", "1"},
                                       {secao, "Bloq", "0"},
                                       {secao, "Chave", ChaveRoboZQOP(g.NumJanela, token)},
                                       {secao, "Nome", d.RbtNome},
                                       {secao, "Papel", g.simbolo},
                                       {secao, "Sentido", d.CV == 0 ? "C" : "V"}});
    } else {
      // This robot is not tied to the advanced screen, so a line left by an earlier strategy in
      // the same window is questioned or removed.
      VerificaRoboZQOP(g.NumJanela, d.RbtNome, dialogos);
    }
  }
  // Set last, so every earlier return reports an application that must not reach the chart.
  r.completa = true;
  return r;
}

}  // namespace qv
