#pragma once
// The table of a run report as a Qt model: the rows the report was given
// (appended in batches), shown in the order of one column. Column k of the
// model is column k + 1 of the report; the view hides the row number and
// the key columns.
#include <QAbstractTableModel>

#include <vector>

#include "strategy/corridas/linha_rel_conj.h"

namespace qv {

class ModeloRelConj : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ModeloRelConj(TipoRelConj tipo, QObject* pai = nullptr);

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  QVariant headerData(int secao, Qt::Orientation o, int papel) const override;

  void Limpa();
  // Room for n rows in all, so the batches of one run move none.
  void Reserva(size_t n) { linhas_.reserve(n); }
  // Appends the rows and shows them in the current order.
  void Acrescenta(std::vector<LinhaRelConj> linhas);
  // Orders by model column `coluna`.
  void Ordena(int coluna, bool descendente);
  int ColunaOrdem() const { return coluna_; }
  bool Descendente() const { return descendente_; }

  // The row shown at `linha` (from 0).
  const LinhaRelConj& Linha(int linha) const;
  int Linhas() const { return static_cast<int>(linhas_.size()); }

  static QString Titulo(TipoRelConj tipo, int coluna);

 private:
  TipoRelConj tipo_;
  std::vector<LinhaRelConj> linhas_;  // in the order added
  std::vector<int> ordem_;            // shown row -> added row
  int coluna_ = 0;
  bool descendente_ = false;
};

}  // namespace qv
