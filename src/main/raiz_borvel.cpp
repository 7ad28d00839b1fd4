#include "main/raiz_borvel.h"

#include "app/entrada.h"
#include "common/envia_mensagem.h"
#include "common/arquivo_texto.h"
#include "app/liga_app.h"
#include "chart/janela/liga_chart.h"
#include "common/liga_common.h"
#include "customstudy/liga_customstudy.h"
#include "data/liga_data.h"
#include "drawing/liga_drawing.h"
#include "feeds/liga_feeds.h"
#include "layout/liga_layout.h"
#include "market/liga_market.h"
#include "menus/liga_menus.h"
#include "platform/liga_platform.h"
#include "simulator/liga_simulator.h"
#include "studies/liga_studies.h"
#include "robos/liga_robos.h"
#include "trading/liga_trading.h"
#include "app/servico_login.h"
#include "common/consulta_grafico.h"
#include "chart/janela/servico_layout.h"
#include "layout/servico_menus_est_pers.h"
#include "app/janelas_grafico.h"
#include "app/partidas.h"
#include "app/programas_auxiliares.h"
#include "chart/janela/aviso_abrindo.h"
#include "chart/visao/controles_ticker.h"
#include "chart/janela/executor_acoes_qt.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "common/procura_processo.h"
#include "common/servico_acoes.h"
#include "customstudy/estudos_pers_janela.h"
#include "customstudy/runner/etapas_programa.h"
#include "customstudy/runner/generico.h"
#include "data/con_db.h"
#include "data/frm_atualizar.h"
#include "data/pega_url.h"
#include "data/servicos.h"
#include "drawing/camada_analise.h"
#include "drawing/desenhos_janela.h"
#include "layout/layout_temporario.h"
#include "market/consulta_historico.h"
#include "market/frm_msg.h"
#include "market/historico_janela.h"
#include "market/janela_noticia.h"
#include "market/mercado_janela.h"
#include "menus/comandos_est_pers.h"
#include "menus/comandos_janela.h"
#include "menus/conexao_programa.h"
#include "menus/frm_abrindo.h"
#include "menus/frm_botao1.h"
#include "menus/frm_menus.h"
#include "menus/menu_desenhar.h"
#include "menus/menus_janela.h"
#include "platform/dialogos.h"
#include "platform/liga_platform.h"
#include "settings/frm_auto.h"
#include "settings/liga_settings.h"
#include "simulator/simulador_janela.h"
#include "portfolio/liga_portfolio.h"
#include "strategy/acoes_sinal.h"
#include "strategy/programa_sinal.h"
#include "strategy/liga_strategy.h"
#include "strategy/window/frm_estrategia1.h"
#include "studies/auto_figuras_janela.h"
#include "studies/estudos_janela.h"
#include "studies/estudos_do_painel.h"
#include "studies/passo_compostos.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

#include <cstdlib>

namespace qv {

namespace {

// The program around the updater window: the chart windows' timers, the
// File menu, the announcement popup and the program's end.
class AtualizadorDoPrograma : public ProgramaDoAtualizador {
 public:
  explicit AtualizadorDoPrograma(const GraficosDoProcesso& graficos) : graficos_(graficos) {}
  EstadoTimersGrafico LeTimersJanela1() override {
    EstadoTimersGrafico e{};
    if (const ComandosGrafico* j = graficos_.Janela(1)) {
      e[0] = j->TimerAtivo(TimerGrafico::Analise);
      e[1] = j->TimerAtivo(TimerGrafico::Fita);
      e[3] = j->TimerAtivo(TimerGrafico::Zoom);
    }
    return e;
  }
  void ParaTimersGraficos() override {
    for (int i = 1; i <= 10; ++i)
      if (ComandosGrafico* j = graficos_.Janela(i))
        for (TimerGrafico t : {TimerGrafico::Analise, TimerGrafico::Fita, TimerGrafico::Cotacoes, TimerGrafico::Zoom})
          j->ParaTimer(t);
  }
  void RestauraTimersGraficos(const EstadoTimersGrafico& e) override {
    for (int i = 1; i <= 10; ++i)
      if (ComandosGrafico* j = graficos_.Janela(i)) {
        const std::pair<TimerGrafico, bool> timers[] = {
            {TimerGrafico::Analise, e[0]}, {TimerGrafico::Fita, e[1]}, {TimerGrafico::Zoom, e[3]}};
        for (auto [t, ligado] : timers)
          if (ligado) j->ReligaTimer(t);
      }
  }
  void HabilitaMenuArquivo(bool habilitado) override { Menus().a1->setEnabled(habilitado); }
  void MostraAnuncio(const std::string& texto) override { qv::MostraAnuncio(texto); }
  QWidget* JanelaGrafico1() override { return graficos_.JanelaQt(1); }
  void EncerraPrograma() override { QCoreApplication::exit(0); }

 private:
  const GraficosDoProcesso& graficos_;
};

// The signal execution as the chart program runs it: robot orders go to
// the outside order router (its window "BorvelRZQ"); the strategy is
// described from the chart window whose signal it is.
class SinalDoPrograma : public ProgramaDoSinal {
 public:
  SinalDoPrograma(GraficoConsultado& janela1, Dialogos& dialogos, const GraficosDoProcesso& graficos)
      : ProgramaDoSinal(janela1), janela1_(janela1), dialogos_(dialogos), graficos_(graficos) {}
  DesfechoEnvio TentaRoteador(const std::string& texto, bool ordem) override {
    return qv::TentaRoteador(texto, ordem);
  }
  void RoteadorAusente() override { AvisaRoteadorAusente(dialogos_, janela1_); }
  std::string DescreveEstrategia(int janela, bool curta) override {
    ComandosGrafico* g = graficos_.Janela(janela);
    return g ? g->DescreveEstrategia(curta) : std::string();
  }
  void RoteadorNaoConfirmou() override { AvisaOrdemNaoConfirmada(dialogos_); }
  // The desktop's opener may show nothing: why the order failed (and the
  // robot stopped) is also shown in the program, once the action that wrote
  // the log is over (a box opened inside it would hold every other queued
  // action back while it stays open).
  bool MostraLogOrdem(const std::string& caminho) override {
    const bool aberto = MostraArquivo(caminho);
    QTimer::singleShot(0, QCoreApplication::instance(), [this, caminho] { MostraLogRobo(dialogos_, caminho); });
    return aberto || ExisteArquivo(caminho);
  }

 private:
  GraficoConsultado& janela1_;
  Dialogos& dialogos_;
  const GraficosDoProcesso& graficos_;
};



// The study commands' custom-study loader: the stored definition read with
// its questions (the pane, the variables and the levels).
class RecursosEstudosPers : public RecursosEstudosComOpcoes {
 public:
  RecursosEstudosPers(DialogoPainelAlvo& alvo, Dialogos& dialogos, GraficoConsultado& janela1,
                      const GraficosDoProcesso& graficos)
      : RecursosEstudosComOpcoes(dialogos, janela1, graficos), alvo_(alvo), dialogos_(dialogos), graficos_(graficos) {}
  void AplicarEstrategia() override { AbreJanelaEstrategia(graficos_, false, dialogos_); }
  void EstrategiaConjunto() override { AbreJanelaEstrategia(graficos_, true, dialogos_); }
  std::optional<EstudoPersCarregado> Generico(JanelaEstudos& j, const std::string& nome, int GIndex,
                                              bool Reload3) override {
    PedidoGenerico pedido;
    pedido.Perguntas = -1;
    pedido.GIndex = GIndex;
    pedido.Reload3 = Reload3 ? -1 : 0;
    pedido.NumJanela = j.NumJanela();
    ParametrosEstudoJanela p;
    RegrasEstudo regras;
    PerguntasGenericoDialogos perguntas(dialogos_, alvo_, j.Layout());
    const MenusEstPersPintura menus(j.Menus());
    const ResultadoGenerico r = qv::Generico(nome, pedido, p, regras, &perguntas, &menus);
    if (r.fim != FimGenerico::Feito && r.fim != FimGenerico::JaMarcado) return std::nullopt;
    EstudoPersCarregado c;
    c.iSVC = r.painel;
    c.fVar = p.fVar;
    if (r.painel >= 0 && r.painel < 3) {
      c.NivelSV = p.SVPainel[static_cast<size_t>(r.painel)];
      c.NivelSC = p.SCPainel[static_cast<size_t>(r.painel)];
    }
    c.ExtraEstudo = p.LZEstudo;
    return c;
  }

 private:
  DialogoPainelAlvo& alvo_;
  Dialogos& dialogos_;
  const GraficosDoProcesso& graficos_;
};

// The program's own registrations: what joins folders that know nothing of
// each other (the updater's chart timers and File menu, the signal
// execution's outside sender, the study commands' custom-study loader).
void LigaRaiz(Registro& r) {
  r.Cria<ProgramaDoAtualizador, AtualizadorDoPrograma>(r.Servico<GraficosDoProcesso>());
  r.Cria<ProgramaDoSinal, SinalDoPrograma>(r.Servico<GraficoConsultado>(), r.Servico<Dialogos>(),
                                           r.Servico<GraficosDoProcesso>());
  // The study commands open the strategy window and the automatic
  // analysis' options dialog; the other windows wait for their subsystems.
  r.Cria<RecursosEstudos, RecursosEstudosPers>(r.Servico<DialogoPainelAlvo>(), r.Servico<Dialogos>(),
                                               r.Servico<GraficoConsultado>(), r.Servico<GraficosDoProcesso>());
}

}  // namespace

void LigaBorvel(Registro& r, Dialogos* caixas) {
  LigaPlatform(r);
  // A caller's own boxes stand in for the ones on screen.
  if (caixas) {
    r.Retira<Dialogos>();
    r.Registra<Dialogos>(*caixas);
  }
  LigaCommon(r);
  LigaData(r);
  LigaApp(r);
  LigaChart(r);
  LigaStudies(r);
  LigaDrawing(r);
  LigaLayout(r);
  LigaCustomstudy(r);
  LigaStrategy(r);
  LigaFeeds(r);
  LigaMenus(r);
  LigaTrading(r);
  LigaRobos(r);
  LigaSimulator(r);
  LigaPortfolio(r);
  LigaMarket(r);
  LigaSettings(r);
  LigaRaiz(r);
}

void VerificaServicos(const Registro& r) {
  if (auto faltam = r.Ausentes(); !faltam.empty()) throw ServicoAusente(faltam);
}

RaizBorvel::RaizBorvel(Dialogos* caixas) {
  LigaBorvel(registro_, caixas);
  VerificaServicos(registro_);
  LigaCoordenacaoJanelas();
  // The menus' commands take what they use of the whole registry.
  LigaComandosMenus(registro_);
}

RaizBorvel::~RaizBorvel() {
  // The commands hold services of this registry: none may run after it.
  DesligaComandosMenus();
}

AmbienteEntrada& RaizBorvel::Entrada() { return registro_.Servico<AmbienteEntrada>(); }
JanelasDoPrograma& RaizBorvel::Janelas() { return registro_.Servico<JanelasDoPrograma>(); }

std::unique_ptr<RaizBorvel> MontaRaizBorvel(Dialogos* caixas) { return std::make_unique<RaizBorvel>(caixas); }

}  // namespace qv
