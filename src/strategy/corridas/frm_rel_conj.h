#pragma once
// The reports of a run: frmRelConj (a strategy over a set of symbols) and
// frmRelConjC (the parameter search). Thin windows over the cells the
// plain code made (totais_relatorio.h): one row per job with signals,
// then the total rows, the total cells in bold. The parameter search lists
// every set best final capital first.
#include <QTreeWidget>
#include <QWidget>

#include <string>
#include <vector>

#include "strategy/corridas/corrida_estrategia.h"
#include "strategy/corridas/totais_relatorio.h"

namespace qv {

class FrmRelConj : public QWidget {
  Q_OBJECT

 public:
  enum class Tipo { Conjunto, Calibracao };
  explicit FrmRelConj(Tipo tipo, QWidget* pai = nullptr);

  // Fills the report from a finished run: its rows and total rows.
  void MostraCorrida(const CorridaEstrategia& corrida, const std::vector<ConjuntoParametros>& grade,
                     const std::string& prefixo);
  // The rows as given, then the totals.
  void Preenche(const std::vector<LinhaTotal>& linhas, const std::vector<LinhaTotal>& totais,
                const std::string& tituloPrimeiraColuna);

  // Rows added (the report's i), total rows included.
  int i() const { return lvwConj_->topLevelItemCount(); }
  // The text of sub-item `sub` (1 to 14) of row `linha` (from 0).
  std::string Celula(int linha, int sub) const;
  bool Negrito(int linha, int sub) const;

 private:
  void AdicionaLinha(const LinhaTotal& l, bool total);

  Tipo tipo_;
  QTreeWidget* lvwConj_;
};

}  // namespace qv
