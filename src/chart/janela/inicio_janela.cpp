/*
 * Takes a chart window from its form load to a visible window with a layout, by calling
 * ServicosInicio in a fixed order and keeping its progress in EstadoInicio. InicializaGrafico runs
 * the numbered steps, arms two timers and calls Timer4_Timer directly for the rest. Flags are
 * raised and lowered around particular calls, so moving a line can change what a callback sees.
 * The session supplies the saved rectangle, the off-line mode and the broker mode, in which the
 * window ends hidden.
 */
#include "chart/janela/inicio_janela.h"

#include "chart/carga/chaves_grafico.h"
#include "chart/janela/janelas_abertura.h"
#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/relogio.h"

#include <unistd.h>

namespace qv {
namespace {

// A saved rectangle at top 0 and left 0 counts as none, whatever its size.
bool TemRetangulo(const Sessao& s) { return s.JanTop != 0 || s.JanLeft != 0; }
RetanguloTwips RetanguloDaSessao(const Sessao& s) { return {s.JanTop, s.JanLeft, s.JanHeight, s.JanWidth}; }

bool Offline() { return SessaoAtual().ModoTeste == "Teste"; }

}  // namespace

// Index 0 reads row 1 of the table. A monitor at left 0 and 28800 wide gives left 60 and width
// 28680. An unmeasured table would give width -120, so callers check Monitores first.
RetanguloTwips LugarJanela1(const TabelaMonitores& t) {
  return {MeuMonTop(t, 0), MeuMonLeft(t, 0) + 60, MeuMonHeight(t, 0), MeuMonWidth(t, 0) - 120};
}

void InicializaGrafico(EstadoInicio& e, const ServicosInicio& g) {
  const Sessao& s = SessaoAtual();
  e.RetanguloNormal = {300, 300, 8190, 13725};
  e.Maximizada = false;
  for (int passo : kPassosInicio) {
    g.progresso(std::to_string(passo));
    switch (passo) {
      case 25:
        e.InicioEmCurso = true;
        if (s.ModoBroker[0]) g.minimiza();
        if (TemRetangulo(s)) {
          g.coloca(RetanguloDaSessao(s));
          g.mostra(s.ArgJanela.empty() && !s.ModoBroker[0]);
        } else {
          g.mostra(false);  // the second stage shows it
        }
        break;
      case 35:
        e.Atenue = -20;
        break;
      case 78:
        // Raised before the work of step 78 and lowered after that of step 80, so it covers 78, 79
        // and 80.
        e.Load = true;
        break;
      default:
        break;
    }
    g.passo(passo);
    if (passo == 80) e.Load = false;
    if (passo == 90) {
      // Armed before the first load, so Timer4 may fire while that load runs; the direct call at
      // the end then finds the stage done.
      e.timer3 = true;
      e.timer4 = true;
      e.CargaLiberada = true;
      g.carregaPapel();
      if (TemRetangulo(s)) {
        e.Maximizada = false;
        g.coloca(RetanguloDaSessao(s));
      }
      e.JanelaPronta = true;
    }
  }
  Timer4_Timer(e, g);
}

void Timer4_Timer(EstadoInicio& e, const ServicosInicio& g) {
  // timer4 stays set here, so a later timer event can try again.
  if (g.simuladorAberto()) return;
  // The timer switch alone does not keep a second run out: a timer event
  // delivered inside a modal window of the first load would run it again.
  if (e.segundaEtapaFeita) {
    e.timer4 = false;
    return;
  }
  // Set before the work starts, because the modal update window below can deliver another Timer4
  // event.
  e.segundaEtapaFeita = true;
  e.timer4 = false;
  Sessao& s = SessaoAtual();
  const std::string n = std::to_string(e.numJanela);
  g.progresso("93");
  if (!Offline()) g.ligaTimerQM(1000);
  g.preparaBotoesPaineis();

  g.progresso("94");
  if (!g.carregaScript()) e.PulaScript = true;
  if (!Offline()) {
    const std::string noticias = LeConfig(kAplicacao, kSecaoPref, "mnuNoticias");
    if (noticias == "True" || noticias == "true" || noticias == "-1") g.mostraNoticias();
  } else {
    g.desabilitaNoticias();
  }

  g.progresso("95");
  // Any stored value, whatever it says, keeps the index from opening here.
  if (LeConfig(kAplicacao, kSecaoPref, "mnuIBOV").empty()) g.abreIndice();
  if (!Offline()) {
    g.buscaSiteQM();
    g.tickQM();
  }

  g.progresso("98");
  if (!Offline()) {
    g.verificaAtualizacao();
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
      g.mostra(!s.ModoBroker[0]);
      g.mostraMensagem(texto);
    }
    ::unlink(CaminhoPrograma("update.ini").c_str());
  }

  g.ocultaCapa();
  g.progresso("100");

  if (e.numJanela == 1) {
    const TabelaMonitores tabela = g.monitores();
    if (tabela.Monitores > 0) g.colocaJanela1(LugarJanela1(tabela));
    const std::string conjunto = LeConfig(kAplicacao, kSecaoTempJanLayout, kChaveJanelas);
    if (LeConfig(kAplicacao, kSecaoPref, kChaveJanelasConfig) == "on" && !conjunto.empty()) {
      // Fills the working set in the store, which ReabreJanelas then reads; the order matters.
      LeConfigJanelas(conjunto);
      if (ReabreJanelas(g.relogio(), g.graficos())) e.TmpB = "Max1OK";
      if (e.TmpB == "Max1OK" && tabela.Monitores > 0) g.colocaJanela1(LugarJanela1(tabela));
    }
  }

  g.timerPeriodo();
  g.mostra(!s.ModoBroker[0]);
  if (!s.ArgJanela.empty()) {
    // The entry is found by this key, so it must go before the key is cleared.
    ApagaConfig(kAplicacao, kSecaoTelaAbre, s.ArgJanela);
    s.ArgJanela.clear();
  }
  g.ajustaIntra();
  if (s.ModoBroker[0]) {
    g.mostra(false);
    return;
  }
  g.mostra(true);
  g.redimensiona();

  // The first match wins: the last layout (window 2 looks under "2-1"), then a temporary layout,
  // left to TimerAbrir, then the sample file on the first opening of window 1.
  const std::string ultimo = LeConfig(kAplicacao, kSecaoUltLayout, n + "-1");
  if (LeConfig(kAplicacao, kSecaoPref, kChaveMnuUltLayout) == "on" && ExisteArquivo(ultimo)) {
    g.abreLayout(ultimo);
  } else if (LeConfig(kAplicacao, kSecaoUsaTempLayout, kChaveTemp).empty() && !LeConfig(kAplicacao, kSecaoTempLayout, n).empty()) {
    e.timerAbrir = true;
  } else if (e.numJanela == 1 && LeConfig(kAplicacao, "Primeira", "Abertura") != "OK") {
    GravaConfig(kAplicacao, "Primeira", "Abertura", "OK");
    const std::string exemplo = CaminhoPrograma("exemplo.zbl");
    if (ExisteArquivo(exemplo)) g.abreLayout(exemplo);
  }
  e.InicioConcluido = true;
}

void Timer3_Timer(EstadoInicio& e, const ServicosInicio& g) {
  // Nor while a list search or an optimisation keeps the chart hidden
  // behind its report or its last message: it waits for the run's end.
  if (g.simuladorAberto() || SessaoAtual().UsaProc || SessaoAtual().GraficoRetidoPelaCorrida) return;
  e.timer3 = false;
  Sessao& s = SessaoAtual();
  if (!Offline()) {
    if (e.numJanela == 1 && s.NewCot) g.mostra(!s.ModoBroker[0]);
    s.Satad_Arq.clear();
  } else {
    s.NewCot = false;
  }
}

void TimerAbrir_Timer(EstadoInicio& e, const ServicosInicio& g) {
  // Switched off first, so that an event delivered while the layout opens does not start it again.
  e.timerAbrir = false;
  g.abreLayout("@@@");
}

}  // namespace qv
