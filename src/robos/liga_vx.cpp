// Switching the manager on (with the router, shield, login, remote-zero and
// chart checks) and off.
#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "robos/motor_robos.h"
#include "robos/passo_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

void Mensagem(ContextoRobosVX& c, std::string_view texto, std::string_view titulo, IconeMsg icone) {
  if (c.dialogos) c.dialogos->Mensagem(texto, titulo, BotoesMsg::Ok, icone);
}

// Pads with zeros to four characters: "7" gives "0007" and "12" gives "0012". A longer quantity
// keeps its last four digits, so the field width stays fixed.
std::string Quatro(const std::string& qtde) { return DireitaVX("000" + qtde, 4); }

void LogLiga(EstadoGerenciadorVX&, ContextoRobosVX& c, SaidasRobosVX& s, const DataHora& agora, bool liga) {
  const std::string t = liga ? "Robô Varelux Ligado" : "Robô Varelux Desligado";
  s.arquivos.push_back({PastaLogDiaVX(c, agora, liga) + "/" + t + " " + CarimboLogVX(agora) + ".txt",
                        t + "\r\nHora: " + DataGeralVX(agora), false});
}

// Switching off asks nothing and has no early way out: it unlocks the layout and the options, puts
// the captions back and logs the moment.
void Desliga(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& s) {
  e.tagCmdON.clear();
  e.layoutHabilitado = true;
  e.opcoesHabilitadas = true;
  e.cmdON = kLigarVX;
  e.lblON = kVXDesligado;
  e.lblOFFVisivel = true;
  LogLiga(e, c, s, c.relogio.Agora(), false);
}

// The checks run in order and each one that fails returns before lblON is set, so the engine's
// pass stays idle until the whole sequence has gone through.
void Liga(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& s) {
  e.tagCmdON.clear();
  // Without a way to ask the user or to know the router, nothing is
  // switched on.
  if (!c.roteador || !c.dialogos) {
    s.erros.push_back("Varelux: ligar sem roteador ou sem diálogos; não ligado");
    return;
  }
  if (!c.roteador->ProcessoRodando()) {
    Mensagem(c, "O roteador de ordens será aberto agora", "Informação", IconeMsg::Informacao);
    c.roteador->Abre();
    return;
  }
  // The key command is queued before the window test, so a click that ends at the next line has
  // still handed it over.
  s.comandos.push_back({"X " + ChaveRoboVX(c.sessao, c.config) + " X", true});
  if (!c.roteador->JanelaAberta()) return;
  if (e.chkEscudo) {
    const auto v = NumVX(e.txtEscudo);
    if (!v) {
      Mensagem(c, "Valor em R$ do disparo do Stop Escudo inválido.", "Erro", IconeMsg::Critico);
      e.txtEscudo = "0";
      return;
    }
    // Zero is refused as well as a negative value, and either one puts the field back to "0".
    if (!(*v > 0)) {
      Mensagem(c, "O Stop GAIN possui um valor NEGATIVO e inválido.", "Erro", IconeMsg::Critico);
      e.txtEscudo = "0";
      return;
    }
  }
  // A filled tagTimer2 stands in for the user's answer once: it is cleared here, so the next
  // switching on asks again.
  if (!e.tagTimer2.empty()) {
    e.tagTimer2.clear();
  } else if (c.dialogos->Mensagem("O roteador de ordens ficou VERMELHO?\r\n\r\nSe ele ficar preto não receberá as\r\n"
                                  "ordens do Quorvex.",
                                  "Pergunta Importante", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim) {
    Mensagem(c,
             "Faça o login corretamente na sua corretora pelo roteador de\r\nordens DA Duzuve, ou esta função ficará "
             "inativa.",
             "Falta Login Corretora", IconeMsg::Critico);
    return;
  }
  if (e.ZeradoRemoto) {
    e.cmdON = kAgendadoVX;
    Mensagem(c,
             "Esta tela foi Zerada via Brenquil e não pode mais ser ligada\r\npara hoje.\r\n\r\nEla foi agendada para "
             "ligar automaticamente à meia-noite,\r\nacerte o relógio do Windows se necessário.",
             "Advertência", IconeMsg::Exclamacao);
    return;
  }
  // Both contract quantities go into one text, each led by its own digit: WIN 2 and IND 1 give
  // "1000220001".
  c.config.Grava("Quorvex", "fm-x", "1-2", "1" + Quatro(e.win.Qtde) + "2" + Quatro(e.ind.Qtde));
  e.layoutHabilitado = false;
  Grafico1VX* g = c.grafico1;
  if (g) g->PreparaParaRobos();
  const std::string contratoWIN = "WIN" + c.fluxo.UltSinalVX;
  std::string simbolo = g ? g->Simbolo() : "";
  // With no signal contract known yet, the chart's own symbol is accepted if it begins with WIN.
  // Otherwise the signal's contract wins over whatever the chart shows. A missing chart gives "",
  // which is refused in the first case and passes in the second.
  if (c.fluxo.UltSinalVX.empty()) {
    if (!simbolo.starts_with("WIN")) {
      Mensagem(c,
               "Coloque o Gráfico-1 no mini-contrato da série atual e no intraday de 6 min e, então, tente ligar o "
               "Varelux novamente.\r\n\r\nVARELUX NÃO FOI LIGADO",
               "Gráfico Errado", IconeMsg::Critico);
      e.layoutHabilitado = true;
      return;
    }
  } else if (simbolo != contratoWIN) {
    simbolo = contratoWIN;
  }
  if (g) {
    // The chart is reopened only when period, interval or symbol differ; it is locked and
    // minimized either way.
    if (!g->Periodo().starts_with("I") || g->Intervalo() != "6" || g->Simbolo() != simbolo)
      g->AbreIntraday(simbolo, 6);
    g->Trava(true);
    g->Minimiza();
  }
  if (!EhNumeroVX(e.lblMaxRS)) e.lblMaxRS = "0";
  if (!EhNumeroVX(e.lblMinRS)) e.lblMinRS = "0";
  e.escudoVisivel = false;
  e.lblEscudo = "0";
  e.EscudoMercado = 0;
  e.opcoesHabilitadas = false;
  e.fraTimerEntVisivel = false;
  e.cmdON = kDesligarVX;
  e.lblON = kVXLigado;
  // Variants count from 1. One that already has its buy price starts as closed; one with a sell
  // price starts its high and low again from that price.
  for (int k = 1; k <= kVariantesVX; ++k) {
    VarianteVX& v = e.variantes[k];
    if (!v.PrecoSinalC.empty()) v.SinalEncerrado = true;
    if (!v.PrecoSinalV.empty()) v.MaxSinal = v.MinSinal = v.PrecoSinalV;
  }
  // Rows without a code name and stop groups lacking a numeric loss or gain are dropped here, so
  // the passes that follow skip them.
  for (LinhaRoboVX& r : e.robos)
    if (r.emUso && r.lNome.empty()) r.emUso = false;
  for (GrupoStopVX& grupo : e.grupos)
    if (grupo.configurado && !(EhNumeroVX(grupo.l2Loss) && EhNumeroVX(grupo.l2Gain))) grupo.configurado = false;
  e.lblOFFVisivel = false;
  LogLiga(e, c, s, c.relogio.Agora(), true);
}

}  // namespace

// The button's caption is the switch's state: kLigarVX leads to switching on, any other caption to
// switching off.
void ClicaLigarVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& saidas) {
  if (e.cmdON == kLigarVX)
    Liga(e, c, saidas);
  else
    Desliga(e, c, saidas);
}

}  // namespace qv
