#pragma once
// The run reports: frmRelConj "Estratégia para um conjunto de ativos" (a
// list search, one row per symbol) and frmRelConjC "Resultado de Calibração
// de Estratégias" (a parameter search, one row per set), twins over the
// rows of linha_rel_conj.h. A click on a header orders the table by that
// column (again: the other way); a row click takes the row's symbol or
// set; a double click opens the symbol in chart window 1 (frmRelConj) or
// names the set (frmRelConjC); "cmdExcel" writes the table to a
// spreadsheet and opens it.
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "strategy/backtest/planilha_backtest.h"
#include "strategy/corridas/corrida_estrategia.h"
#include "strategy/corridas/modelo_rel_conj.h"
#include "strategy/corridas/totais_relatorio.h"

namespace qv {

class FrmRelConj : public QWidget {
  Q_OBJECT

 public:
  enum class Tipo { Conjunto, Calibracao };
  FrmRelConj(Tipo tipo, Dialogos& dialogos, const Relogio& relogio, QWidget* pai = nullptr);

  // A new run: the table emptied, the strategy's settings copied (the
  // description in `descricao`, the capital the run stored in
  // `AplicInicial`).
  void Carrega(const ResumoEstrategia& resumo);
  // One back-test's row (AddLine), then the summary label.
  void AddLine(const LinhaRelatorioConjunto& l);
  // The rows of a run in job order, added in batches.
  void AcrescentaLinhas(const std::vector<LinhaRelatorioConjunto>& linhas);
  void AcrescentaTotais(const std::vector<LinhaTotal>& totais);
  // A finished run: Carrega, its rows, its total rows.
  void MostraCorrida(const CorridaEstrategia& corrida, const std::vector<ConjuntoParametros>& grade,
                     const std::string& prefixo, const ResumoEstrategia& resumo);
  // Shown maximised, in front.
  void Mostra();

  // Double click on frmRelConj's row: the symbol and its period code.
  std::function<void(const std::string& simbolo, const std::string& periodo)> abreSimbolo;

  // Rows added (the report's i), total rows included.
  int i() const { return modelo_->Linhas(); }
  // The text of sub-item `sub` (0 the row key, 1 to 26) of shown row `linha`.
  std::string Celula(int linha, int sub) const;
  bool Negrito(int linha, int sub) const;
  const ModeloRelConj& Modelo() const { return *modelo_; }
  std::string Resumo() const { return lblDet_->text().toStdString(); }
  double AplicInicial() const { return resumo_.AplicInicial; }
  // A click on shown column k (from 1), as its header.
  void ClicaColuna(int k);
  void ClicaLinha(int linha);
  void DuploClique();
  void cmdExcel_Click();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  TipoRelConj TipoLinhas() const {
    return tipo_ == Tipo::Calibracao ? TipoRelConj::Calibracao : TipoRelConj::Conjunto;
  }
  void AtualizaResumo(const std::string& nomes);
  void AjustaLarguras();
  // Where each shown column starts, in the header's description: what a
  // tool that reads the screen clicks on.
  void DescreveCabecalho();

  Tipo tipo_;
  Dialogos& dialogos_;
  const Relogio& relogio_;
  ResumoEstrategia resumo_;
  std::string tag_;       // lvwConj's Tag: the row's symbol or set
  std::string periodo_;   // cmdExcel's Tag: the row's period code
  bool tagTotal_ = false;  // the row clicked is a run's summary row
  QLabel* lblTit_;
  QToolButton* cmdExcel_;
  QLabel* lblDet_;
  QTableView* lvwConj_;
  ModeloRelConj* modelo_;
};

}  // namespace qv
