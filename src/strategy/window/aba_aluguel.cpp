/*
 * Runs the window tab that links the signals of a chart's strategy to external servers under a
 * 32-character code. Authorizing asks the server and leaves the verdict in tagPicRID_ ("1" passed)
 * and tagVinc_; linking needs that "1" and raises AluguelJanela in the window's model; applying
 * copies that flag to AluguelAtivo in the chart's state. The steps must therefore come in that
 * order, while loading goes the other way, from the chart's state to the model. Cancelling and
 * clearing write both flags at once, without waiting for an apply.
 */
#include "strategy/window/aba_aluguel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/janela/comandos_grafico.h"
#include "chart/janela/servicos_janela.h"
#include "common/enderecos.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "data/pega_url.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "platform/texto_qt.h"
#include "strategy/acoes_sinal.h"
#include "strategy/window/aluguel_robo.h"
#include "strategy/window/modelo_estrategia.h"

namespace qv {

namespace {

// The accepted and refused marks beside a detail line.
QLabel* Marca(bool aceita) {
  auto* l = new QLabel(aceita ? QString::fromUtf8("\xE2\x9C\x94") : QString::fromUtf8("\xE2\x9C\x98"));
  l->setFixedSize(36, 35);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet(aceita ? "background:#00C000;color:white;font-weight:bold;font-size:18px"
                          : "background:#FF0000;color:white;font-weight:bold;font-size:18px");
  return l;
}

}  // namespace

AbaAluguel::AbaAluguel(ModeloEstrategia& modelo, ComandosGrafico& grafico, Dialogos& dialogos,
                       std::function<void()> sincroniza)
    : m_(modelo), g_(grafico), d_(dialogos), sincroniza_(std::move(sincroniza)) {
  setObjectName("fraS5");
  auto* l = new QVBoxLayout(this);
  auto* Label18 = new QLabel(
      "Para ALUGAR a sua Estratégia/Robô para terceiros, você precisa inserir o seu código de autorização abaixo:");
  Label18->setObjectName("Label18");
  Label18->setWordWrap(true);
  l->addWidget(Label18);
  auto* linha = new QHBoxLayout;
  txtAut_ = new QLineEdit;
  txtAut_->setObjectName("txtAut");
  cmdAut_ = new QPushButton("Autorizar");
  cmdAut_->setObjectName("cmdAut");
  // Disabled by hand because textChanged has not fired for the empty field; from then on the
  // length test decides, also when AoCarregar fills the text.
  cmdAut_->setEnabled(false);
  linha->addWidget(txtAut_, 1);
  linha->addWidget(cmdAut_);
  l->addLayout(linha);
  auto* lblTG = new QPushButton("Clique aqui para obter um código");
  lblTG->setObjectName("lblTG");
  lblTG->setFlat(true);
  lblTG->setStyleSheet("color:blue;text-decoration:underline;text-align:left");
  l->addWidget(lblTG);
  auto* Frame6 = new QFrame;
  Frame6->setObjectName("Frame6");
  Frame6->setFrameShape(QFrame::StyledPanel);
  auto* f = new QVBoxLayout(Frame6);
  f->addWidget(new QLabel("<b>Detalhes do Robô</b>"));
  picRID_ = new QWidget;
  picRID_->setObjectName("picRID");
  picRID_->setAutoFillBackground(true);
  detalhes_ = new QVBoxLayout(picRID_);
  f->addWidget(picRID_, 1);
  l->addWidget(Frame6, 1);
  cmdVinc_ = new QPushButton("Vincular sinais do gráfico com os servidores externos");
  cmdVinc_->setObjectName("cmdVinc");
  cmdVincCanc_ = new QPushButton("Cancelar");
  cmdVincCanc_->setObjectName("cmdVincCanc");
  cmdVincCanc_->hide();
  l->addWidget(cmdVinc_);
  l->addWidget(cmdVincCanc_);
  // "Autorizar" only for a whole code of 32 characters.
  connect(txtAut_, &QLineEdit::textChanged, this, [this](const QString& t) { cmdAut_->setEnabled(t.size() == 32); });
  connect(cmdAut_, &QPushButton::clicked, this, [this] { cmdAut_Click(); });
  connect(cmdVinc_, &QPushButton::clicked, this, [this] { cmdVinc_Click(); });
  connect(cmdVincCanc_, &QPushButton::clicked, this, [this] { cmdVincCanc_Click(); });
  connect(lblTG, &QPushButton::clicked, this, [] { ExecutaShell(SitePrincipal() + "/alugarobo", "Open", "", 1); });
}

// Replaces all detail lines. The number beside each text picks its look: -1 blue without a mark, 1
// green and accepted, 0 red and refused. An empty list just clears the panel.
void AbaAluguel::Detalhes(const std::vector<std::pair<std::string, int>>& linhas) {
  // takeAt hands over the item but not its widget, and a row's labels belong to picRID_, not to
  // the row's layout. They must be deleted one by one or they would stay on screen. The stretch
  // has no widget, and deleting null does nothing.
  while (QLayoutItem* item = detalhes_->takeAt(0)) {
    if (QLayout* sub = item->layout()) {
      while (QLayoutItem* i = sub->takeAt(0)) {
        delete i->widget();
        delete i;
      }
    }
    delete item->widget();
    delete item;
  }
  for (const auto& [texto, marca] : linhas) {
    auto* h = new QHBoxLayout;
    if (marca >= 0) h->addWidget(Marca(marca == 1));
    auto* t = new QLabel(Q(texto));
    t->setObjectName("lblDetalheAluguel");
    const char* cor = marca < 0 ? "#0000FF" : marca == 1 ? "#00C000" : "#FF0000";
    t->setStyleSheet(QString("color:%1;font-family:Verdana;font-weight:bold;font-size:16pt").arg(cor));
    h->addWidget(t, 1);
    detalhes_->addLayout(h);
  }
  // Kept as the last item: cmdVinc_Click takes the last item off to add its own line below the
  // others.
  detalhes_->addStretch();
}

// rfind from position 0 is a prefix test, so the name further along in a text does not count.
// While MudaW is set the message is withheld but the result is the same.
bool AbaAluguel::ProdutoDeSinais() {
  bool varelux = m_.cboCEst.Texto().rfind(". Varelux", 0) == 0;
  for (size_t k = 0; k < 3; ++k) varelux = varelux || m_.chkCEst[k].legenda.rfind(". Varelux", 0) == 0;
  if (varelux && !m_.MudaW)
    d_.Mensagem("Não é permitido compartilhar o estudo Varelux.", "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
  return varelux;
}

// Locking also unchecks chkOrd; unlocking enables it again but does not restore the check.
void AbaAluguel::Trava(bool travado) {
  for (size_t k = 0; k < m_.optOper.habilitado.size(); ++k) m_.optOper.habilitado[k] = !travado;
  m_.chkOrd.habilitado = !travado;
  if (travado) m_.Marca(m_.chkOrd, false);
  m_.cmdConfigHabilitado = !travado;
  // Only model fields changed above, so the callback comes last, when it can see all the new
  // values.
  sincroniza_();
}

EstadoAluguel& AbaAluguel::Aluguel() const { return g_.Servicos().Servico<EstadoAluguel>(); }

// The way out for a refused study or a reply that could not be read. It drops the chart's active
// flag at once. A reply that was read but did not pass is instead shown line by line by
// cmdAut_Click.
void AbaAluguel::CaminhoN() {
  EstadoAluguel& a = Aluguel();
  a.AluguelAtivo = false;
  m_.AluguelJanela = false;
  Detalhes({{"Código não autorizado.", 0}});
  tagPicRID_ = "0";
  cmdVinc_->show();
  cmdVincCanc_->hide();
}

void AbaAluguel::cmdAut_Click() {
  if (ProdutoDeSinais()) return CaminhoN();
  EstadoAluguel& a = Aluguel();
  const std::string codigo = txtAut_->text().toStdString();
  // A linked chart accepts only its own code; another one stops here, before the shown details are
  // cleared or the server is asked.
  if (a.AluguelAtivo && codigo != a.AlugaCod) {
    if (!m_.MudaW)
      d_.Mensagem("O seu gráfico já está ativo e vinculado, para alterar este\r\ncódigo clique no botão \"Limpar Graf\".",
                  "Gráfico Ativo", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  Detalhes({});
  const Sessao& s = SessaoAtual();
  const std::string resposta =
      PegaURL(ServicosBusca::Do(g_.Servicos()),
              EnderecoConsultaAluguel(SiteAluguel(), s.Log_Codigo, s.TokenSessao, codigo), "1", false);
  const LeituraRespostaAluguel l = LeRespostaHostAluguel(resposta);
  if (!l.resposta) return CaminhoN();
  const VerificacaoAluguel v =
      VerificaAluguel(*l.resposta, g_.SimboloCarregado(), g_.Valores().titulo, m_.Definicao().CV);
  // Both results are kept for cmdVinc_Click, which runs on a later click.
  tagPicRID_ = v.passou ? "1" : "0";
  tagVinc_ = v.tagVinc;
  std::vector<std::pair<std::string, int>> linhas;
  // The first line is the heading and gets -1 whatever its verdict: three lines accepted,
  // accepted, refused become -1, 1, 0.
  for (size_t i = 0; i < v.linhas.size(); ++i) linhas.emplace_back(v.linhas[i].texto, i == 0 ? -1 : v.linhas[i].aceita ? 1 : 0);
  // Reached when the code of an already linked chart is checked again, as on loading: the linked
  // look and the locks are put back.
  if (a.AluguelAtivo) {
    linhas.emplace_back("VINCULADO!", 1);
    cmdVinc_->hide();
    cmdVincCanc_->show();
    Trava(true);
    g_.TravaCabecalho(true);
  } else {
    cmdVinc_->show();
    cmdVincCanc_->hide();
  }
  Detalhes(linhas);
}

void AbaAluguel::cmdVinc_Click() {
  const auto caminhoR = [this] {
    m_.AluguelJanela = false;
    Trava(false);
    cmdVinc_->show();
    cmdVincCanc_->hide();
    if (!m_.MudaW) d_.Mensagem("Sem autorização válida.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
  };
  // The studies are tested again because they may have changed since the authorization. A refused
  // study shows its own message first, then the one of caminhoR.
  if (ProdutoDeSinais() || tagPicRID_ != "1") return caminhoR();
  EstadoAluguel& a = Aluguel();
  // The code and tagVinc_ go straight to the chart's state; the active flag waits in the model
  // until AoAplicar.
  a.AlugaCod = txtAut_->text().toStdString();
  a.AluguelCodigo = tagVinc_;
  m_.AluguelJanela = true;
  cmdVinc_->hide();
  cmdVincCanc_->show();
  detalhes_->takeAt(detalhes_->count() - 1);  // the stretch goes below the new line
  auto* h = new QHBoxLayout;
  h->addWidget(Marca(true));
  auto* t = new QLabel("VINCULADO!");
  t->setObjectName("lblDetalheAluguel");
  t->setStyleSheet("color:#00C000;font-family:Verdana;font-weight:bold;font-size:16pt");
  h->addWidget(t, 1);
  detalhes_->addLayout(h);
  detalhes_->addStretch();
  Trava(true);
  g_.TravaCabecalho(true);
  if (!m_.MudaW)
    d_.Mensagem("Vinculação aceita, clique no botão \"Ver no Gráfico\" para iniciar a transmissão dos sinais.",
                "Vinculação OK", BotoesMsg::Ok, IconeMsg::Informacao);
}

void AbaAluguel::cmdVincCanc_Click() {
  m_.AluguelJanela = false;
  Aluguel().AluguelAtivo = false;
  tagPicRID_ = "0";
  g_.MaxMin(0, 0);
  cmdVinc_->show();
  cmdVincCanc_->hide();
  Trava(false);
  // Must follow the reset of AluguelAtivo: with it still true, the check would take the linked
  // branch and lock everything again.
  cmdAut_Click();
}

// An active link is checked with the server again. An inactive chart with a whole code only gets
// its field filled, which enables the button without a request.
void AbaAluguel::AoCarregar() {
  const EstadoAluguel& a = Aluguel();
  m_.AluguelJanela = a.AluguelAtivo;
  if (a.AluguelAtivo) {
    txtAut_->setText(Q(a.AlugaCod));
    cmdAut_Click();
  } else if (a.AlugaCod.size() == 32) {
    txtAut_->setText(Q(a.AlugaCod));
  }
}

void AbaAluguel::AoAplicar() {
  EstadoAluguel& a = Aluguel();
  const bool antes = a.AluguelAtivo;
  a.AluguelAtivo = m_.AluguelJanela;
  // Only the change from off to on goes further, so applying again on a linked chart keeps its
  // start time and bar marks.
  if (!a.AluguelAtivo || antes) return;
  if (!m_.MudaW)
    d_.Mensagem("Por medida de segurança, os sinais que já existirem no\r\ngráfico não serão enviados aos servidores.\r\n\r\n"
                "Apenas os novos sinais, ocorridos após esta ativação,\r\nserão enviados aos servidores.",
                "Informação Importante", BotoesMsg::Ok, IconeMsg::Informacao);
  const DataHora t = g_.Servicos().Servico<Relogio>().Agora();
  char desde[32];
  // Day first and zero-padded: 5 March 2012 at 9:07:03 gives "05/03/2012 09:07:03", 19 characters
  // plus the terminator.
  std::snprintf(desde, sizeof desde, "%02d/%02d/%04d %02d:%02d:%02d", t.dia, t.mes, t.ano, t.hora, t.minuto, t.segundo);
  a.AluguelDesde = desde;
  a.LastAluguel.clear();
  // Both bar marks start at the series' current count, 500 for a series of 500 bars, in line with
  // the notice that existing signals are not sent.
  a.UltBarraAluguel = a.UltBarraAluguel2 = g_.Serie().n();
  g_.MaxMin(0, 0);
}

void AbaAluguel::AoTrocarAba() {
  // Trava disables this option while the chart is linked, so a linked tab keeps its details.
  // Otherwise the verdict is dropped and the code must be authorized again before linking.
  if (!m_.optOper.Habilitada(0)) return;
  tagPicRID_ = "0";
  Detalhes({});
}

// Unlike cancelling, this asks the server nothing and leaves the typed code in its field.
void AbaAluguel::AoLimpar() {
  m_.AluguelJanela = false;
  Aluguel().AluguelAtivo = false;
  tagPicRID_ = "0";
  Detalhes({});
  cmdVinc_->show();
  cmdVincCanc_->hide();
  Trava(false);
}

}  // namespace qv
