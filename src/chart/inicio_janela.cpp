/*
 * Opens a chart window in one synchronous pass: InicializaGrafico walks the progress steps, then
 * calls Timer4_Timer directly for the second stage. The flags in EstadoInicio carry the state
 * between the stages, the session supplies the saved rectangle and mode, and the hooks do the
 * window's own work. Timer3_Timer, Timer4_Timer and TimerHide_Timer return with their flag still
 * set while the simulator is open, so a later call can still do the work.
 */
#include "chart/inicio_janela.h"

#include "app/instancias.h"
#include "chart/chaves_grafico.h"
#include "chart/janelas_abertura.h"
#include "common/arquivo_texto.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/chama.h"

#include <unistd.h>

namespace qv {
namespace {


bool Testa(const std::function<bool()>& f) { return f && f(); }

void Progresso(const GanchosInicio& g, const std::string& passo) {
  if (g.progresso)
    g.progresso(passo);
  else
    ProgressoAbertura(SessaoAtual().ArgJanela, passo);
}

// Top and left both zero stand for no saved rectangle; one non-zero value is enough.
bool TemRetangulo(const Sessao& s) { return s.JanTop != 0 || s.JanLeft != 0; }
RetanguloTwips RetanguloDaSessao(const Sessao& s) { return {s.JanTop, s.JanLeft, s.JanHeight, s.JanWidth}; }

bool Offline() { return SessaoAtual().ModoTeste == "Teste"; }

}  // namespace

RetanguloTwips LugarJanela1(const TabelaMonitores& t) {
  // A monitor with left 0 and width 28800 gives left 60 and width 28680, a 60-twip margin on both
  // sides.
  return {MeuMonTop(t, 0), MeuMonLeft(t, 0) + 60, MeuMonHeight(t, 0), MeuMonWidth(t, 0) - 120};
}

void InicializaGrafico(EstadoInicio& e, const GanchosInicio& g) {
  const Sessao& s = SessaoAtual();
  e.RetanguloNormal = {300, 300, 8190, 13725};
  e.Maximizada = false;
  for (int passo : kPassosInicio) {
    Progresso(g, std::to_string(passo));
    switch (passo) {
      case 25:
        e.InicioEmCurso = true;
        if (s.ModoBroker[0]) Chama(g.minimiza);
        if (TemRetangulo(s)) {
          Chama(g.coloca, RetanguloDaSessao(s));
          // A window opened with ArgJanela stays hidden here; the second stage shows it.
          Chama(g.mostra, s.ArgJanela.empty() && !s.ModoBroker[0]);
        } else {
          Chama(g.mostra, false);  // the second stage shows it
        }
        break;
      case 35:
        e.Atenue = -20;
        break;
      case 78:
        e.Load = true;
        break;
      default:
        break;
    }
    // The hook runs after the switch, so at 78 it already sees Load true; Load drops only after
    // the hook of step 80.
    Chama(g.passo, passo);
    if (passo == 80) e.Load = false;
    if (passo == 90) {
      e.timer3 = true;
      e.timer4 = true;
      // Must precede carregaPapel, which would otherwise only read the bars box. JanelaPronta
      // waits until the symbol is loaded and the window placed again, so nothing paints before
      // that.
      e.CargaLiberada = true;
      Chama(g.carregaPapel);
      if (TemRetangulo(s)) {
        e.Maximizada = false;
        Chama(g.coloca, RetanguloDaSessao(s));
      }
      e.JanelaPronta = true;
    }
  }
  Timer4_Timer(e, g);
}

void Timer4_Timer(EstadoInicio& e, const GanchosInicio& g) {
  if (Testa(g.simuladorAberto)) return;
  // The timer switch alone does not keep a second run out: a timer event
  // delivered inside a modal window of the first load would run it again.
  if (e.segundaEtapaFeita) {
    e.timer4 = false;
    return;
  }
  e.segundaEtapaFeita = true;
  e.timer4 = false;
  Sessao& s = SessaoAtual();
  const std::string n = std::to_string(e.numJanela);
  Progresso(g, "93");
  if (!Offline()) Chama(g.ligaTimerQM, 1000);
  Chama(g.preparaBotoesPaineis);

  Progresso(g, "94");
  // An empty hook counts as success; only a hook that returns false sets PulaScript.
  if (g.carregaScript && !g.carregaScript()) e.PulaScript = true;
  if (!Offline()) {
    const std::string noticias = LeConfig(kAplicacao, kSecaoPref, "mnuNoticias");
    if (noticias == "True" || noticias == "true" || noticias == "-1") Chama(g.mostraNoticias);
  } else {
    Chama(g.desabilitaNoticias);
  }

  Progresso(g, "95");
  // Only an empty setting opens the index window; any stored value skips it.
  if (LeConfig(kAplicacao, kSecaoPref, "mnuIBOV").empty()) Chama(g.abreIndice);
  if (!Offline()) {
    Chama(g.buscaSiteQM);
    Chama(g.tickQM);
  }

  Progresso(g, "98");
  if (!Offline()) {
    Chama(g.verificaAtualizacao);
  } else {
    ::unlink(CaminhoPrograma("update.ini").c_str());
    if (!s.MsgServidor.empty()) {
      std::string texto;
      for (char c : s.MsgServidor) {
        if (c == '|')
          texto += "\r\n";
        else
          texto += c;
      }
      Chama(g.mostra, !s.ModoBroker[0]);
      Chama(g.mostraMensagem, texto);
    }
    ::unlink(CaminhoPrograma("update.ini").c_str());
  }

  Chama(g.ocultaCapa);
  Progresso(g, "100");

  if (e.numJanela == 1) {
    const TabelaMonitores tabela = g.monitores ? g.monitores() : TabelaMonitores{};
    // A table without monitors leaves window 1 where it is.
    if (tabela.Monitores > 0) Chama(g.colocaJanela1, LugarJanela1(tabela));
    const std::string conjunto = LeConfig(kAplicacao, kSecaoTempJanLayout, kChaveJanelas);
    if (LeConfig(kAplicacao, kSecaoPref, kChaveJanelasConfig) == "on" && !conjunto.empty()) {
      LeConfigJanelas(conjunto);
      if (ReabreJanelas()) e.TmpB = "Max1OK";
      // Placed a second time, because reopening the set comes after the first placement.
      if (e.TmpB == "Max1OK" && tabela.Monitores > 0) Chama(g.colocaJanela1, LugarJanela1(tabela));
    }
  }

  Chama(g.timerPeriodo);
  Chama(g.mostra, !s.ModoBroker[0]);
  if (!s.ArgJanela.empty()) {
    // The key is named by ArgJanela, so it is deleted before the name is cleared. Progresso also
    // publishes under that name, hence all progress comes earlier.
    ApagaConfig(kAplicacao, kSecaoTelaAbre, s.ArgJanela);
    s.ArgJanela.clear();
  }
  Chama(g.ajustaIntra);
  // Broker mode ends hidden: no layout is opened and InicioConcluido stays false.
  if (s.ModoBroker[0]) {
    Chama(g.mostra, false);
    return;
  }
  Chama(g.mostra, true);
  Chama(g.redimensiona);

  const std::string ultimo = LeConfig(kAplicacao, "UltLayout", n + "-1");
  // The first match wins: the last layout if its file exists, then the temporary one, left to
  // TimerAbrir_Timer, then the example.
  if (LeConfig(kAplicacao, kSecaoPref, kChaveMnuUltLayout) == "on" && ExisteArquivo(ultimo)) {
    Chama(g.abreLayout, ultimo);
  } else if (LeConfig(kAplicacao, kSecaoUsaTempLayout, kChaveTemp).empty() && !LeConfig(kAplicacao, kSecaoTempLayout, n).empty()) {
    e.timerAbrir = true;
  } else if (e.numJanela == 1 && LeConfig(kAplicacao, "Primeira", "Abertura") != "OK") {
    // Marked before the file is looked for, so the example is tried once even when it is absent.
    GravaConfig(kAplicacao, "Primeira", "Abertura", "OK");
    const std::string exemplo = CaminhoPrograma("exemplo.zbl");
    if (ExisteArquivo(exemplo)) Chama(g.abreLayout, exemplo);
  }
  e.InicioConcluido = true;
}

void Timer3_Timer(EstadoInicio& e, const GanchosInicio& g) {
  if (Testa(g.simuladorAberto)) return;
  e.timer3 = false;
  Sessao& s = SessaoAtual();
  if (!Offline()) {
    if (e.numJanela == 1 && s.NewCot) Chama(g.mostra, !s.ModoBroker[0]);
    s.Satad_Arq.clear();
  } else {
    s.NewCot = false;
  }
}

void TimerAbrir_Timer(EstadoInicio& e, const GanchosInicio& g) {
  // Cleared before the load, so the flag already reads off while abreLayout runs.
  e.timerAbrir = false;
  Chama(g.abreLayout, std::string("@@@"));
}

void TimerHide_Timer(EstadoInicio& e, const GanchosInicio& g) {
  if (Testa(g.simuladorAberto)) return;
  e.timerHide = false;
  Chama(g.marcaBarraMinimizada);
}

}  // namespace qv
