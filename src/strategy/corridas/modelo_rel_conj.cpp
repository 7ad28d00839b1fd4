/*
 * Feeds a Qt view from rows that stay in the order they were added, shown through the index list
 * ordem_. Adding and sorting both rebuild that list with OrdemRelConj, which keeps it as long as
 * linhas_; data and Linha rely on this. The current column and direction are kept between batches,
 * so new rows fall into the order already on screen.
 */
#include "strategy/corridas/modelo_rel_conj.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace qv {

namespace {

QColor CorQt(CorRelConj c) {
  switch (c) {
    case CorRelConj::Azul: return QColor(0, 0, 255);
    case CorRelConj::Verde: return QColor(0, 192, 0);
    case CorRelConj::Vermelho: return QColor(255, 0, 0);
    case CorRelConj::Padrao: break;
  }
  return {};
}

}  // namespace

// The parameter search opens on the balance key, highest first; the other report opens in
// row-number order.
ModeloRelConj::ModeloRelConj(TipoRelConj tipo, QObject* pai)
    : QAbstractTableModel(pai),
      tipo_(tipo),
      coluna_(tipo == TipoRelConj::Calibracao ? 26 : 0),
      descendente_(tipo == TipoRelConj::Calibracao) {}

// A table's cells have no children, so a valid parent has to report 0 rows and columns.
int ModeloRelConj::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : Linhas(); }
int ModeloRelConj::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : kColunasRelConj; }

// Does no range check: `linha` must be from 0 to Linhas() - 1.
const LinhaRelConj& ModeloRelConj::Linha(int linha) const {
  return linhas_[static_cast<size_t>(ordem_[static_cast<size_t>(linha)])];
}

QVariant ModeloRelConj::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid() || indice.row() >= Linhas() || indice.column() >= kColunasRelConj) return {};
  const LinhaRelConj& l = Linha(indice.row());
  const auto c = static_cast<size_t>(indice.column());
  switch (papel) {
    case Qt::DisplayRole:
      return QString::fromStdString(l.texto[c]);
    case Qt::ForegroundRole:
      if (l.cor[c] != CorRelConj::Padrao) return QBrush(CorQt(l.cor[c]));
      return {};
    case Qt::FontRole:
      if (l.negrito[c]) {
        QFont f;
        f.setBold(true);
        return f;
      }
      return {};
    case Qt::TextAlignmentRole: {
      // Counted from 1, like the report's columns. The right-aligned test has to come first,
      // because 12 and 13 also lie in the centred range 3 to 14.
      const int col = indice.column() + 1;
      if (col == 12 || col == 13 || col == 15) return int(Qt::AlignRight | Qt::AlignVCenter);
      if (col >= 3 && col <= 14) return int(Qt::AlignHCenter | Qt::AlignVCenter);
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
      return {};
  }
}

QString ModeloRelConj::Titulo(TipoRelConj tipo, int coluna) {
  static const char* const titulos[15] = {"ID",          "Papel",       "Operações",  "Últ Aberta", "Op Ganh",
                                          "Acertos",     "Op Perd",     "Max Ganh",   "Max Perd",   "Maior Ganho",
                                          "Maior Perda", "Custos",      "Result ($)", "Result (%)", "Saldo ($)"};
  if (coluna == 1 && tipo == TipoRelConj::Calibracao) return QStringLiteral("Parâmetros");
  if (coluna >= 0 && coluna < 15) return QString::fromUtf8(titulos[coluna]);
  // The key columns are headed by a running number: model column 15 is "1" and 26 is "12".
  return QString::number(coluna - 14);
}

QVariant ModeloRelConj::headerData(int secao, Qt::Orientation o, int papel) const {
  if (o != Qt::Horizontal || papel != Qt::DisplayRole) return QAbstractTableModel::headerData(secao, o, papel);
  return Titulo(tipo_, secao);
}

void ModeloRelConj::Limpa() {
  beginResetModel();
  linhas_.clear();
  ordem_.clear();
  // Clearing also undoes a sort chosen by the user, so the next run opens in the same order as a
  // new model.
  coluna_ = tipo_ == TipoRelConj::Calibracao ? 26 : 0;
  descendente_ = tipo_ == TipoRelConj::Calibracao;
  endResetModel();
}

void ModeloRelConj::Acrescenta(std::vector<LinhaRelConj> linhas) {
  if (linhas.empty()) return;
  // A sorted batch can land anywhere among the shown rows, so the whole model is reset instead of
  // announcing an insertion at the end. The reset makes an attached view drop its selection, which
  // is why an empty batch returns earlier.
  beginResetModel();
  for (LinhaRelConj& l : linhas) linhas_.push_back(std::move(l));
  ordem_ = OrdemRelConj(linhas_, coluna_, descendente_);
  endResetModel();
}

void ModeloRelConj::Ordena(int coluna, bool descendente) {
  // The column is used as given, with no mapping to a key column here; one out of range keeps the
  // current order.
  if (coluna < 0 || coluna >= kColunasRelConj) return;
  emit layoutAboutToBeChanged();
  coluna_ = coluna;
  descendente_ = descendente;
  ordem_ = OrdemRelConj(linhas_, coluna_, descendente_);
  emit layoutChanged();
}

}  // namespace qv
