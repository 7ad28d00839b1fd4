#include "main/raiz_borvel.h"

#include "app/entrada.h"
#include "app/janelas_grafico.h"
#include "app/login_pendente.h"
#include "app/partidas.h"
#include "app/programas_auxiliares.h"
#include "chart/carga/acoes_sinal.h"
#include "chart/janela/aviso_abrindo.h"
#include "chart/visao/controles_ticker.h"
#include "chart/janela/executor_acoes_qt.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/servicos_pendentes.h"
#include "common/navegador.h"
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
#include "drawing/repintura_editor.h"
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
#include "menus/recursos_menus.h"
#include "platform/dialogos.h"
#include "settings/frm_auto.h"
#include "simulator/simulador_janela.h"
#include "portfolio/liga_portfolio.h"
#include "strategy/liga_strategy.h"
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
  EstadoTimersGrafico LeTimersJanela1() override {
    EstadoTimersGrafico e{};
    if (const ComandosGrafico* j = JanGrafSeExiste(1)) {
      e[0] = j->TimerAtivo(TimerGrafico::Analise);
      e[1] = j->TimerAtivo(TimerGrafico::Fita);
      e[3] = j->TimerAtivo(TimerGrafico::Zoom);
    }
    return e;
  }
  void ParaTimersGraficos() override {
    for (int i = 1; i <= 10; ++i)
      if (ComandosGrafico* j = JanGrafSeExiste(i))
        for (TimerGrafico t : {TimerGrafico::Analise, TimerGrafico::Fita, TimerGrafico::Cotacoes, TimerGrafico::Zoom})
          j->ParaTimer(t);
  }
  void RestauraTimersGraficos(const EstadoTimersGrafico& e) override {
    for (int i = 1; i <= 10; ++i)
      if (ComandosGrafico* j = JanGrafSeExiste(i)) {
        const std::pair<TimerGrafico, bool> timers[] = {
            {TimerGrafico::Analise, e[0]}, {TimerGrafico::Fita, e[1]}, {TimerGrafico::Zoom, e[3]}};
        for (auto [t, ligado] : timers)
          if (ligado) j->ReligaTimer(t);
      }
  }
  void HabilitaMenuArquivo(bool habilitado) override { Menus().a1->setEnabled(habilitado); }
  void MostraAnuncio(const std::string& texto) override { qv::MostraAnuncio(texto); }
  QWidget* JanelaGrafico1() override { return JanGrafSeExiste(1); }
  void EncerraPrograma() override { QCoreApplication::exit(0); }
};

// The signal execution as the chart program runs it so far: an e-mail alert
// first makes sure the outside sender is in the program folder; robot
// orders and strategy descriptions wait for their subsystems.
class SinalDoPrograma : public ProgramaDoSinal {
 public:
  void VerificaZQAviso() override { qv::VerificaZQAviso(); }
};

// What the auxiliary programs' routines ask of the program: chart window
// 1's news label and timer wait for the news bar of the live data links;
// after the update mover started the process ends at once.
class AuxiliaresDoPrograma : public ProgramaDosAuxiliares {
 public:
  void MostraNoticias(const std::string&) override {}
  void ArmaTimerNoticias() override {}
  void EncerraProcesso() override { EncerraProcessoAgora(0); }
};

// The object editor's repaint: the chart window it edits, by its number.
class RepinturaDosGraficos : public RepinturaEditor {
 public:
  void Repinta(int janela) override {
    if (frmGraphic1* g = JanGrafDoNumero(janela)) g->MaxMin(0, 0);
  }
};

// The study commands' custom-study loader: the stored definition read with
// its questions (the pane, the variables and the levels).
class RecursosEstudosPers : public RecursosEstudosComOpcoes {
 public:
  explicit RecursosEstudosPers(DialogoPainelAlvo& alvo) : alvo_(alvo) {}
  std::optional<EstudoPersCarregado> Generico(JanelaEstudos& j, const std::string& nome, int GIndex,
                                              bool Reload3) override {
    PedidoGenerico pedido;
    pedido.Perguntas = -1;
    pedido.GIndex = GIndex;
    pedido.Reload3 = Reload3 ? -1 : 0;
    pedido.NumJanela = j.NumJanela();
    ParametrosEstudoJanela p;
    RegrasEstudo regras;
    PerguntasGenericoDialogos perguntas(DialogosAtuais(), alvo_, j.Layout());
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
};

}  // namespace

struct RaizBorvel::Servicos {
  MercadoDaJanela mercado;
  MenusDaJanela menus;
  LayoutTemporario layout;
  SimuladorDaJanela simulador;
  MenuDesenharDoGrafico menuDesenhar;  // the price pane's right-button pop-up
  DesenhosDaJanela desenhos{menuDesenhar};
  // The custom-study runner and the program's stages of a run.
  EtapasPrograma etapasEstudosPers;
  EstudosPersDaJanela estudosPers{&etapasEstudosPers};
  ComandosDaJanela comandos;
  // The chart windows' history download: off-line, from the main database.
  DownloadDaConsulta download;
  ConsultaDaJanela consulta;
  PainelAlvoQt painelAlvo;
  // The strategy and custom-study windows the study commands open wait for
  // their subsystems; the automatic analysis' options dialog is built.
  RecursosEstudosPers recursosEstudos{painelAlvo};
  EstudosDaJanela estudos{painelAlvo, recursosEstudos};
  // What the automatic analysis makes of its pivots: its Fibonacci in a
  // layer of the drawn objects of its own, the figures, their signals.
  FabricaCamadaDesenhos camadaAnalise;
  FigurasDaJanela figurasAnalise{camadaAnalise};
  CarteiraPendente carteira;
  RoboPendente robo;
  OrdensPendentes ordens;
  LigacoesPendentes ligacoes;
  // What the folders above the chart add to it: the pane studies, the
  // paint road's steps, the portfolio marks of the loads.
  Registro extensoes;
  Grafico1DosServicos grafico1;
  JanelasDoProgramaQt janelas;
  BancoDoGrafico banco;
  AtualizadorDoPrograma atualizador;
  NavegadorNoticias navegador;
  Grafico1Consultado consultado;
  BuscaDosMenus busca;  // the lost session goes through the connection switch
  SinalDoPrograma sinal;
  ExecutorAcoes executor{AcoesDoProcesso()};
  AmbienteEntradaDoProcesso entrada;
  AuxiliaresDoPrograma auxiliares;
  // The service login waits for its subsystem.
  LoginPendente login;
  // The order panel, market windows and analysis layouts the menus open
  // wait for their subsystems.
  RecursosPendentes recursosMenus;
  RepinturaDosGraficos repinturaEditor;
  frmAbrindo avisoAbrindo;  // the layout opener's busy notice
  // A study saved or imported in the editor shows in the menus at once.
  MenusEstPersDoPrograma menusEstPers;
};

RaizBorvel::RaizBorvel() : s_(std::make_unique<Servicos>()) {
  ServicosJanelaGrafico& janela = ServicosDaJanelaGrafico();
  janela.mercado = &s_->mercado;
  janela.menus = &s_->menus;
  janela.layout = &s_->layout;
  janela.simulador = &s_->simulador;
  janela.desenhos = &s_->desenhos;
  DefineOuvinteFerramentas(&s_->desenhos);
  janela.estudosPers = &s_->estudosPers;
  janela.comandos = &s_->comandos;
  janela.download = &s_->download;
  janela.consulta = &s_->consulta;
  janela.estudos = &s_->estudos;
  s_->estudos.DefineFiguras(&s_->figurasAnalise);
  janela.carteira = &s_->carteira;
  janela.robo = &s_->robo;
  janela.ordens = &s_->ordens;
  janela.ligacoes = &s_->ligacoes;
  // What the folders above the chart add to it, in subsystem order.
  LigaEstudosDoPainel(s_->extensoes);
  LigaStrategy(s_->extensoes);
  LigaPassoCompostos(s_->extensoes);
  LigaEstudosPersDoPainel(s_->extensoes, s_->estudosPers);
  LigaPortfolio(s_->extensoes);
  janela.extensoes = &s_->extensoes;
  DefineJanelaDosServicos(&s_->grafico1);
  DefineJanelasDoPrograma(&s_->janelas);
  DefineProgramaDoBanco(&s_->banco);

  DefineNavegadorInterno(&s_->navegador);
  DefineGraficoConsultado(&s_->consultado);
  DefineJanela1Consultada(&s_->consultado);
  DefineProgramaDaBusca(&s_->busca);
  DefineProgramaDoAtualizador(&s_->atualizador);
  DefineProgramaDoSinal(&s_->sinal);
  DefineProgramaDosAuxiliares(&s_->auxiliares);
  DefineServicoLogin(&s_->login);
  DefineRecursosMenus(&s_->recursosMenus);
  DefineRepinturaEditor(&s_->repinturaEditor);
  DefineAvisoAbrindo(&s_->avisoAbrindo);
  DefineServicoMenusEstPers(&s_->menusEstPers);
  LigaServicosGrafico();
  LigaCoordenacaoJanelas();
}

RaizBorvel::~RaizBorvel() {
  // Windows may still ask for services while the process winds down.
  ServicosDaJanelaGrafico() = {};
  DefineOuvinteFerramentas(nullptr);
  DefineProgramaDoSinal(nullptr);
  DefineProgramaDosAuxiliares(nullptr);
  DefineServicoLogin(nullptr);
  DefineJanelaDosServicos(nullptr);
  DefineJanelasDoPrograma(nullptr);
  DefineProgramaDoBanco(nullptr);
  DefineProgramaDoAtualizador(nullptr);
  DefineNavegadorInterno(nullptr);
  DefineGraficoConsultado(nullptr);
  DefineProgramaDaBusca(nullptr);
  DefineJanela1Consultada(nullptr);
  DefineRecursosMenus(nullptr);
  DefineRepinturaEditor(nullptr);
  DefineAvisoAbrindo(nullptr);
  DefineServicoMenusEstPers(nullptr);
}

std::vector<std::string> RaizBorvel::ServicosAusentes() const {
  std::vector<std::string> faltam = ServicosJanelaAusentes(ServicosDaJanelaGrafico());
  if (!JanelasDoProgramaAtuais()) faltam.push_back("janelas do programa");
  if (!JanelaDosServicosAtual()) faltam.push_back("sugestões de ativos");
  if (!ProgramaDoBancoAtual()) faltam.push_back("programa do banco de dados");
  if (!ProgramaDaBuscaAtual()) faltam.push_back("desconexão das buscas na web");
  if (!GraficoConsultadoAtual() || !Janela1ConsultadaAtual()) faltam.push_back("consultas da janela 1");
  if (!NavegadorInternoAtual()) faltam.push_back("navegador interno");
  if (!RecursosMenusAtuais()) faltam.push_back("recursos dos menus");
  if (!ProgramaDoAtualizadorAtual()) faltam.push_back("programa do atualizador");
  if (!ProgramaDosAuxiliaresAtual()) faltam.push_back("programa dos auxiliares");
  if (!ServicoLoginAtual()) faltam.push_back("login no serviço");
  if (!RepinturaEditorAtual()) faltam.push_back("repintura do editor de objetos");
  if (!AvisoAbrindoAtual()) faltam.push_back("aviso de abertura de layout");
  if (!ServicoMenusEstPersAtual()) faltam.push_back("menus dos estudos personalizados");
  return faltam;
}

AmbienteEntrada& RaizBorvel::Entrada() { return s_->entrada; }

std::unique_ptr<RaizBorvel> MontaRaizBorvel() {
  auto raiz = std::make_unique<RaizBorvel>();
  if (auto faltam = raiz->ServicosAusentes(); !faltam.empty()) throw ServicoAusente(faltam);
  return raiz;
}

}  // namespace qv
