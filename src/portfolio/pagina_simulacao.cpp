/*
 * Runs a search for the lowest-risk mix of the stocks typed by the user. The start click checks
 * the symbols, asks for confirmation when the search is long, fetches the statistics and hands
 * copies of them to a worker thread. The worker touches no widget: it leaves its result in
 * trabalho_ and raises a flag that a timer polls, and Conclui then joins it and shows the report
 * on the interface's thread. A non-null trabalho_ means that a search is running, so whoever ends
 * one must join the thread before releasing it. Symbols and the last report are kept in the
 * settings and shown again by the constructor.
 */
#include "portfolio/pagina_simulacao.h"

#include "common/conversoes.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "platform/textos.h"
#include "platform/texto_qt.h"
#include "portfolio/frm_carteira.h"
#include "portfolio/pedido_risco.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace qv {

namespace {

// From this number of combinations on, the user is asked first: 999999 starts directly, 1000000
// brings the question.
constexpr uint64_t kCandidatosLongos = 1000000;

int Px(double twips) { return PixelsDeTwips(twips); }

// A stock of the main database: a row of tblPapel marked "LOTE PADRAO".
bool EhAcao(BancoDados& banco, const std::string& simbolo) {
  // SELECT 1 gives a value only when a row matches, so a null result means that the symbol isn't a
  // listed stock.
  return !banco.ConsultaValor("SELECT 1 FROM tblPapel WHERE Papel = ? AND Descricao LIKE '%LOTE PADRAO%' LIMIT 1",
                              {simbolo})
              .EhNulo();
}

}  // namespace

// The page is the Qt parent of this object and of the controls, and deletes them all with itself.
PaginaSimulacao::PaginaSimulacao(QFrame* pagina, const ServicosCarteira& servicos)
    : QObject(pagina), servicos_(servicos) {
  for (int i = 0; i < kAtivosRisco; ++i) {
    auto* rotulo = new QLabel(QString("Ação %1").arg(i + 1), pagina);
    rotulo->setObjectName(QString("lblPapel%1").arg(i));
    rotulo->setGeometry(Px(120), Px(660 + i * 360), Px(800), Px(300));
    auto* caixa = new QLineEdit(pagina);
    caixa->setObjectName(QString("txtPapel%1").arg(i));
    caixa->setGeometry(Px(960), Px(640 + i * 360), Px(1200), Px(330));
    caixa->setText(Q(LeConfig(kAplicacao, "Teoria", "Carteira" + std::to_string(i))));
    txtPapel_[static_cast<size_t>(i)] = caixa;
  }
  const QString dica = "Quanto menor o percentual, mais preciso e mais demorado para simular.";
  auto* lblPrec = new QLabel("Precisão:", pagina);
  lblPrec->setObjectName("lblPrec");
  lblPrec->setToolTip(dica);
  lblPrec->setGeometry(Px(2400), Px(660), Px(900), Px(300));
  cboPrec_ = new QComboBox(pagina);
  cboPrec_->setObjectName("cboPrec");
  cboPrec_->setToolTip(dica);
  cboPrec_->addItems({"1%", "5%", "10%"});
  cboPrec_->setCurrentIndex(2);
  cboPrec_->setGeometry(Px(3300), Px(640), Px(1000), Px(330));
  chkSimu_ = new QCheckBox("Permitir venda a descoberto na simulação (aumenta o tempo do cálculo).", pagina);
  chkSimu_->setObjectName("chkSimu");
  chkSimu_->setGeometry(Px(4500), Px(640), Px(9000), Px(330));
  cmdSimu_ = new QPushButton("Iniciar &Simulação", pagina);
  cmdSimu_->setObjectName("cmdSimu");
  cmdSimu_->setGeometry(Px(2400), Px(1100), Px(2000), Px(400));
  connect(cmdSimu_, &QPushButton::clicked, this, [this] { cmdSimu_Click(); });
  cmdCancelaSimu_ = new QPushButton("&Cancelar", pagina);
  cmdCancelaSimu_->setObjectName("cmdCancelaSimu");
  cmdCancelaSimu_->setGeometry(Px(4500), Px(1100), Px(1400), Px(400));
  cmdCancelaSimu_->setEnabled(false);
  connect(cmdCancelaSimu_, &QPushButton::clicked, this, [this] { cmdCancelaSimu_Click(); });
  lblCalculando_ = new QLabel(pagina);
  lblCalculando_->setObjectName("lblCalculando");
  lblCalculando_->setGeometry(Px(6000), Px(1150), Px(6000), Px(300));
  lblResult_ = new QLabel(pagina);
  lblResult_->setObjectName("lblResult");
  lblResult_->setFont(QFont("Courier"));
  lblResult_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblResult_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblResult_->setGeometry(Px(2400), Px(1650), Px(10500), Px(4400));
  lblResult_->setText(Q(LeConfig(kAplicacao, "Teoria", "CarteiraSimu")));
  espera_ = new QTimer(this);
  espera_->setInterval(100);
  connect(espera_, &QTimer::timeout, this, [this] {
    // Runs on the interface's thread, where Conclui may change widgets; trabalho_ is tested first
    // because it is null between searches.
    if (trabalho_ && trabalho_->pronto.load()) Conclui();
  });
}

PaginaSimulacao::~PaginaSimulacao() { Encerra(); }

// The order matters: the worker holds a raw pointer into trabalho_, and destroying a joinable
// std::thread ends the program. The join blocks until the search returns, which is why the cancel
// flag is raised first.
void PaginaSimulacao::Encerra() {
  if (!trabalho_) return;
  trabalho_->cancela = true;
  if (trabalho_->linha.joinable()) trabalho_->linha.join();
  trabalho_.reset();
  espera_->stop();
}

void PaginaSimulacao::cmdCancelaSimu_Click() {
  // Only asks the search to stop. The buttons and trabalho_ change later, in Conclui, once the
  // worker has raised pronto.
  if (trabalho_) trabalho_->cancela = true;
}

void PaginaSimulacao::cmdSimu_Click() {
  if (trabalho_) return;
  // The report's time counts from here, so it includes the symbol checks, any question and the
  // download.
  inicio_ = std::chrono::steady_clock::now();
  Dialogos& caixas = servicos_.dialogos;
  const Sessao& sessao = SessaoAtual();
  if (sessao.ModoTeste == "Teste") {
    caixas.Mensagem("Função não disponível off-line.", "Programa Off-line", BotoesMsg::Ok, IconeMsg::Informacao);
    return;
  }
  BancoDados principal;
  principal.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), false);
  std::vector<std::string> simbolos;
  for (int i = 0; i < kAtivosRisco; ++i) {
    QLineEdit* caixa = txtPapel_[static_cast<size_t>(i)];
    // Hyphens are dropped, so the "-" that marks an unused box becomes empty and is skipped, while
    // "ab-12" is looked up as "ab12" and stored as "AB12".
    const std::string texto = Substitui(S(caixa->text()), "-", "");
    const std::string chave = "Carteira" + std::to_string(i);
    if (!texto.empty() && principal.Aberto() && EhAcao(principal, texto)) {
      const std::string s = Maiusculas(texto);
      simbolos.push_back(s);
      caixa->setText(Q(s));
      GravaConfig(kAplicacao, "Teoria", chave, s);
    } else {
      caixa->setText("-");
      GravaConfig(kAplicacao, "Teoria", chave, "-");
    }
  }
  const std::string nl = "\r\n";
  if (simbolos.size() < 2) {
    caixas.Mensagem("É preciso pelo menos 2 ações para fazer a simulação" + nl +
                        "de distribuição de carteira de menor risco.",
                    "Nº Insuficiente de Ações", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  ParametrosBuscaRisco p;
  p.n = static_cast<int>(simbolos.size());
  precisao_ = S(cboPrec_->currentText());
  // "5%" becomes "5" and then 5; a text that gives no number falls back to 10, the choice
  // preselected in the box.
  p.passo = static_cast<int>(LeInteiro(Substitui(precisao_, "%", "")).value_or(10));
  p.vendaDescoberto = chkSimu_->isChecked();
  // The question tells how many weight combinations the search will weigh,
  // short selling counted.
  const auto total = CandidatosBusca(p);
  // An empty total means that the count has no usable number, and it is treated as a long search
  // too. Any reply but Sim gives up the run, though the boxes and their settings have already been
  // updated.
  if (!total || *total >= kCandidatosLongos) {
    const std::string quantos = total ? FormataNumero(static_cast<double>(*total), 0, true) : "mais de 18 quintilhões de";
    if (caixas.Mensagem("ATENÇÃO: Esta simulação pode demorar vários minutos!" + nl + nl + "Serão avaliadas " +
                            quantos + " combinações de pesos." + nl + nl + "Deseja continuar?",
                        "Simulação Longa", BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
      return;
  }
  // The request, and later the report, take the symbols in this sorted order; the boxes keep the
  // order in which they were typed.
  std::sort(simbolos.begin(), simbolos.end(),
            [](const std::string& a, const std::string& b) { return Minusculas(a) < Minusculas(b); });
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The window stays live while the reply is awaited: no second run starts,
  // and a window closed meanwhile ends this one.
  cmdSimu_->setEnabled(false);
  const QPointer<PaginaSimulacao> viva(this);
  const ObtencaoRisco obtida = ObtemEstatisticasRisco(UrlRisco(sessao.SiteServico, sessao.Log_CPF, simbolos));
  // Restored before the test of viva because the cursor belongs to the whole application and would
  // stay busy if the page were gone. After that test fails no member may be touched, since this
  // object no longer exists.
  QApplication::restoreOverrideCursor();
  if (!viva) return;
  cmdSimu_->setEnabled(true);
  // Two separate failures: no reply from the server, or a reply that yielded no statistics. The
  // start button is already enabled again for both.
  if (obtida.fim == ObtencaoRisco::Fim::SemResposta) {
    caixas.Mensagem("Não foi possível obter do servidor as estatísticas de risco das ações." + nl +
                        "Verifique a conexão e tente novamente.",
                    "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  if (!obtida.valor) {
    caixas.Mensagem("Campos incorretos!", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  simbolos_ = simbolos;
  estatisticas_ = *obtida.valor;
  trabalho_ = std::make_unique<Trabalho>();
  Trabalho* t = trabalho_.get();
  // The worker gets its own copies of the statistics and parameters, so it shares nothing with the
  // page but the Trabalho object, which lives until the join.
  const EstatisticasRisco e = estatisticas_;
  t->linha = std::thread([t, e, p] {
    t->resultado = BuscaMenorRisco(e, p, &t->cancela);
    // Must come after the result is stored: the timer reads resultado only once it sees this flag,
    // and the atomic makes the finished result visible to that thread.
    t->pronto = true;
  });
  cmdSimu_->setEnabled(false);
  cmdCancelaSimu_->setEnabled(true);
  lblCalculando_->setText("Calculando...");
  espera_->start();
}

void PaginaSimulacao::Conclui() {
  espera_->stop();
  trabalho_->linha.join();
  // Copied out before the reset destroys it. From the reset on, Calculando() is false and a new
  // search may start.
  const ResultadoBuscaRisco r = trabalho_->resultado;
  trabalho_.reset();
  cmdSimu_->setEnabled(true);
  cmdCancelaSimu_->setEnabled(false);
  lblCalculando_->clear();
  // A cancelled run leaves the previous report on the screen and in the settings.
  if (r.cancelada) {
    lblCalculando_->setText("Simulação cancelada.");
    return;
  }
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
  // A result that wasn't accepted or has a negative variance leaves the text empty, and so ends in
  // the same message as an empty report.
  const std::string relatorio =
      r.aceito && !r.varianciaNegativa ? RelatorioMenorRisco(simbolos_, estatisticas_, r, precisao_, segundos) : "";
  if (relatorio.empty()) {
    servicos_.dialogos.Mensagem("Não foi possível encontrar uma carteira de menor risco com estes dados.", "Erro",
                                BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  // The label gets plain "\n" line ends, while the stored copy keeps "\r\n".
  lblResult_->setText(Q(Substitui(relatorio, "\r\n", "\n")));
  GravaConfig(kAplicacao, "Teoria", "CarteiraSimu", relatorio);
}

}  // namespace qv
