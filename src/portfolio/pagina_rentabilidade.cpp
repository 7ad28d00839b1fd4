/*
 * Shows a table of monthly results beside a bar chart of gains and losses in the months with
 * sales. Opening the tab gives a notice, fills the table through CarregaCART, then reads the
 * portfolio again for the bars and hands them to the chart, which repaints from the list it holds.
 * The figures come ready from the calculation functions; the work here is turning them into
 * coloured rows, kept texts and pixels. CarregaCART called alone leaves the bars as they were.
 */
#include "portfolio/pagina_rentabilidade.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

#include "data/con_db.h"
#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "platform/texto_qt.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/frm_carteira.h"

namespace qv {

namespace {

constexpr const char* kTituloGrafico = "Ganho/Perda em Meses com Vendas";

}  // namespace

GraficoRentabilidade::GraficoRentabilidade(QWidget* pai) : QWidget(pai) {
  setObjectName("graRent");
  // Qt fills the widget with the palette's Window colour before paintEvent, which draws no
  // background of its own.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setMinimumSize(200, 160);
}

void GraficoRentabilidade::Define(std::vector<BarraMesVenda> barras) {
  barras_ = std::move(barras);
  // update() only queues a repaint, so the bars appear when control is back in the event loop.
  update();
}

void GraficoRentabilidade::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  QFont titulo = font();
  titulo.setBold(true);
  p.setFont(titulo);
  const QFontMetrics mt(titulo);
  p.drawText(QRect(0, 4, width(), mt.height()), Qt::AlignHCenter, kTituloGrafico);
  p.setFont(font());
  const QFontMetrics m(font());
  // With no bars the title still shows, and the divisions by the bar count and by the value range
  // below are not reached.
  if (barras_.empty()) return;
  double maior = 0, menor = 0;
  for (const auto& b : barras_) {
    maior = std::max(maior, b.valor);
    menor = std::min(menor, b.valor);
  }
  // Both limits start at 0, so they are equal only when every bar is 0; the range then becomes 0
  // to 1 and y() does not divide by zero.
  if (maior == menor) maior = menor + 1;
  // Room for the value axis on the left and the month labels below.
  const int esquerda = m.horizontalAdvance("-000.000,00") + 8;
  const int topo = mt.height() + 12, base = height() - m.height() - 8;
  const int largura = width() - esquerda - 8;
  if (largura <= 0 || base <= topo) return;
  // Linear scale from value to pixel, growing upwards. With base 150, topo 30, maior 300 and menor
  // -100, y(300) is 30, y(-100) is 150 and y(0) is 150 - 100 * 120 / 400 = 120.
  auto y = [&](double v) { return base - static_cast<int>(std::lround((v - menor) * (base - topo) / (maior - menor))); };
  p.setPen(QColor(128, 128, 128));
  p.drawLine(esquerda, topo, esquerda, base);
  for (double v : {maior, menor, 0.0}) {
    p.drawText(QRect(0, y(v) - m.height() / 2, esquerda - 4, m.height()), Qt::AlignRight | Qt::AlignVCenter,
               Q(FormataNumero(v, 2, true)));
    p.drawLine(esquerda - 3, y(v), esquerda, y(v));
  }
  const int zero = y(0);
  p.drawLine(esquerda, zero, esquerda + largura, zero);
  const double passo = static_cast<double>(largura) / static_cast<double>(barras_.size());
  // A bar takes 60% of its slot. With 300 pixels for 6 bars, passo is 50, each bar is 30 wide and
  // the first centre lies 25 right of the axis.
  const int larguraBarra = std::max(2, static_cast<int>(passo * 0.6));
  for (size_t i = 0; i < barras_.size(); ++i) {
    const int centro = esquerda + static_cast<int>(passo * (static_cast<double>(i) + 0.5));
    // fillRect needs the upper edge first: a gain runs from its value down to the zero line, a
    // loss from the zero line down. A bar of 0 still gets one pixel of height.
    const int topoBarra = std::min(zero, y(barras_[i].valor)), fimBarra = std::max(zero, y(barras_[i].valor));
    p.fillRect(centro - larguraBarra / 2, topoBarra, larguraBarra, std::max(1, fimBarra - topoBarra),
               barras_[i].valor < 0 ? QColor(255, 0, 0) : QColor(0, 128, 0));
    p.setPen(Qt::black);
    p.drawText(QRect(centro - static_cast<int>(passo / 2), base + 4, static_cast<int>(passo), m.height()),
               Qt::AlignHCenter, Q(barras_[i].rotulo));
  }
}

PaginaRentabilidade::PaginaRentabilidade(frmCarteira& janela, const ServicosCarteira& servicos, QWidget* pai)
    : QWidget(pai), janela_(janela), servicos_(servicos) {
  setObjectName("paginaRentabilidade");
  auto* caixa = new QHBoxLayout(this);
  caixa->setContentsMargins(0, 0, 0, 0);
  lvwAtivos_ = new QTreeWidget(this);
  lvwAtivos_->setObjectName("lvwAtivos");
  lvwAtivos_->setRootIsDecorated(false);
  lvwAtivos_->setColumnCount(5);
  lvwAtivos_->setHeaderLabels({Q("Mês"), "Saldo Aplic.", "Rent. R$", "Rent. %", "Acum. R$"});
  // Same column order as the header labels; CarregaCART repeats this array for the rows, so a
  // column change has to be made in both.
  const Qt::Alignment alinha[5] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignRight};
  for (int c = 0; c < 5; ++c) lvwAtivos_->headerItem()->setTextAlignment(c, alinha[c] | Qt::AlignVCenter);
  lvwAtivos_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  lvwAtivos_->header()->setStretchLastSection(false);
  graRent_ = new GraficoRentabilidade(this);
  caixa->addWidget(lvwAtivos_, 3);
  caixa->addWidget(graRent_, 2);
}

void PaginaRentabilidade::CarregaCART() {
  QApplication::setOverrideCursor(Qt::BusyCursor);
  lvwAtivos_->clear();
  // Emptied and refilled together with the tree, so linhas_[i] holds the texts of row i.
  linhas_.clear();
  const DataHora hoje = servicos_.relogio.Agora();
  const TabelaRentabilidade t = CalculaRentabilidadeMensal(
      LeDadosRentabilidade(CarteiraAberta(servicos_.banco), janela_.Estado().carteira), MesCarteira(hoje.ano, hoje.mes));
  const Qt::Alignment alinha[5] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignRight};
  for (const auto& l : t.linhas) {
    const TextosLinhaRentabilidade tx = TextosRentabilidade(l);
    auto* item = new QTreeWidgetItem(
        lvwAtivos_, {Q(tx.mes), Q(tx.saldo), Q(tx.resultado), Q(tx.percentual), Q(tx.acumulado)});
    item->setData(0, Qt::UserRole, Q("ID" + l.mes));
    const QColor cor = tx.negativa ? QColor(255, 0, 0) : QColor(0, 128, 0);
    for (int c = 0; c < 5; ++c) {
      item->setForeground(c, cor);
      item->setTextAlignment(c, alinha[c] | Qt::AlignVCenter);
    }
    QFont negrito = item->font(4);
    negrito.setBold(true);
    item->setFont(4, negrito);
    linhas_.push_back(tx);
  }
  // Each setOverrideCursor needs its own restore, as Qt stacks them; it comes before the messages
  // so that they don't appear under the busy cursor.
  QApplication::restoreOverrideCursor();
  // The empty portfolio is tested first, so one load of the table gives at most one of the two
  // messages.
  if (t.semOperacoes)
    servicos_.dialogos.Mensagem("Não há operações nesta carteira.", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
  else if (t.camposIncorretos)
    servicos_.dialogos.Mensagem("Campos incorretos!", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
}

// Both widgets stay hidden during the notice and the table's loading, so rows and bars of an
// earlier opening aren't seen meanwhile.
void PaginaRentabilidade::AbreRentabilidade() {
  lvwAtivos_->hide();
  graRent_->hide();
  const std::string nl = "\r\n";
  servicos_.dialogos.Mensagem("ATENÇÃO!" + nl + nl + "Para que as informações mostradas aqui sejam reais é necessário" +
                                  nl + "informar os valores de Aplicação e Resgates corretamente na aba" + nl +
                                  "\"Configuração\"." + nl + nl +
                                  "Os valores mostrados são aproximados, não utilizar para cálculo" + nl +
                                  "de Imposto de Renda.",
                              "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
  CarregaCART();
  lvwAtivos_->show();
  graRent_->show();
  const GanhosMesesVenda g =
      CalculaGanhosMesesVenda(LeDadosRentabilidade(CarteiraAberta(servicos_.banco), janela_.Estado().carteira));
  graRent_->Define(g.barras);
  if (g.camposIncorretos)
    servicos_.dialogos.Mensagem("Campos incorretos!", "Erro", BotoesMsg::Ok, IconeMsg::Critico);
}

}  // namespace qv
