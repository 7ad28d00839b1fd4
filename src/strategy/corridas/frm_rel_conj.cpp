#include "strategy/corridas/frm_rel_conj.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

namespace {

constexpr int kColunasVisiveis = 14;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FrmRelConj::FrmRelConj(Tipo tipo, QWidget* pai) : QWidget(pai), tipo_(tipo), lvwConj_(new QTreeWidget(this)) {
  setObjectName(tipo == Tipo::Conjunto ? QStringLiteral("frmRelConj") : QStringLiteral("frmRelConjC"));
  setWindowTitle(tipo == Tipo::Conjunto ? QStringLiteral("Estratégia para conjunto de ativos")
                                        : QStringLiteral("Calibração de Estudos"));
  lvwConj_->setObjectName(QStringLiteral("lvwConj"));
  lvwConj_->setRootIsDecorated(false);
  lvwConj_->setUniformRowHeights(true);
  lvwConj_->setColumnCount(kColunasVisiveis);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(lvwConj_);
  resize(1100, 420);
}

void FrmRelConj::Preenche(const std::vector<LinhaTotal>& linhas, const std::vector<LinhaTotal>& totais,
                          const std::string& tituloPrimeiraColuna) {
  lvwConj_->clear();
  lvwConj_->setHeaderLabels({Q(tituloPrimeiraColuna), QStringLiteral("Operações"), QStringLiteral("Em Aberto"),
                             QStringLiteral("Saídas"), QStringLiteral("Ganhos"), QStringLiteral("Perdas"),
                             QStringLiteral("Acerto"), QStringLiteral("Maior Ganho"), QStringLiteral("Ganhos Seguidos"),
                             QStringLiteral("Maior Perda"), QStringLiteral("Perdas Seguidas"),
                             QStringLiteral("Resultado"), QStringLiteral("Resultado %"),
                             QStringLiteral("Capital Final")});
  std::vector<const LinhaTotal*> ordem;
  for (const LinhaTotal& l : linhas) ordem.push_back(&l);
  if (tipo_ == Tipo::Calibracao)
    // The sort key of the final capital orders as the amount does.
    std::stable_sort(ordem.begin(), ordem.end(),
                     [](const LinhaTotal* a, const LinhaTotal* b) { return a->sub[24] > b->sub[24]; });
  for (const LinhaTotal* l : ordem) AdicionaLinha(*l, false);
  for (const LinhaTotal& t : totais) AdicionaLinha(t, true);
  for (int c = 0; c < kColunasVisiveis; ++c) lvwConj_->resizeColumnToContents(c);
  // Wide enough for every column, as far as a screen allows.
  const int largura = lvwConj_->header()->length() + 2 * lvwConj_->frameWidth() + 24;
  resize(std::min(largura, 1800), height());
}

void FrmRelConj::AdicionaLinha(const LinhaTotal& l, bool total) {
  auto* item = new QTreeWidgetItem(lvwConj_);
  for (int c = 0; c < kColunasVisiveis; ++c) item->setText(c, Q(l.sub[static_cast<size_t>(c + 1)]));
  item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
  for (int c = 1; c < kColunasVisiveis; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  if (!total) {
    // The result in green when positive, red otherwise.
    const bool ganho = l.sub[12].rfind("R$ ", 0) == 0;
    item->setForeground(11, ganho ? QColor(0, 128, 0) : QColor(192, 0, 0));
    QFont f = item->font(13);
    f.setBold(true);
    item->setFont(13, f);
    return;
  }
  for (int sub : LinhaTotal::negrito) {
    QFont f = item->font(sub - 1);
    f.setBold(true);
    item->setFont(sub - 1, f);
  }
}

void FrmRelConj::MostraCorrida(const CorridaEstrategia& corrida, const std::vector<ConjuntoParametros>& grade,
                               const std::string& prefixo) {
  const ResultadoCorrida& r = corrida.Resultado();
  std::vector<LinhaTotal> linhas;
  std::vector<FiguraLinha> figuras;
  for (const ResultadoBacktest& b : r.resultados) {
    if (b.semSinais) continue;
    linhas.push_back(CelulasDaLinha(b));
    figuras.push_back(FiguraDoResultado(b));
  }
  std::vector<LinhaTotal> totais;
  if (tipo_ == Tipo::Conjunto)
    totais.push_back(TotalDaBusca(figuras));
  else if (corrida.Opcoes().conjunto)
    // A set's total sums it over the symbols of a list run; a single
    // optimisation's rows are the sets themselves.
    totais = TotaisDosConjuntos(r.cache, grade, prefixo);
  Preenche(linhas, totais, r.relatorio.tituloPrimeiraColuna);
}

std::string FrmRelConj::Celula(int linha, int sub) const {
  const QTreeWidgetItem* item = lvwConj_->topLevelItem(linha);
  return item && sub >= 1 && sub <= kColunasVisiveis ? item->text(sub - 1).toStdString() : std::string();
}

bool FrmRelConj::Negrito(int linha, int sub) const {
  const QTreeWidgetItem* item = lvwConj_->topLevelItem(linha);
  return item && sub >= 1 && sub <= kColunasVisiveis && item->font(sub - 1).bold();
}

}  // namespace qv
