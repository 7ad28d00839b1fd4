#pragma once
// frmRel1, the strategy report window: one page drawn on its picture box
// PRel from the values of one back-test, with the value under the pointer
// over both small charts, the hourly balance, the exclusion filters and the
// saving of the window's picture. Every resize and every showing redraws
// the page; the size the page asks for is applied after the redraw.
#include <QWidget>
#include <string>

#include "strategy/report/desenho_relatorio.h"
#include "strategy/report/modelo_relatorio.h"

class QLabel;
class QPushButton;

namespace qv {

class CaixaDesenho;
class Dialogos;

class frmRel1 : public QWidget {
  Q_OBJECT

 public:
  // dono: the chart window the report belongs to (it stays above it);
  // dialogos: where its boxes and the picture's file dialog show.
  explicit frmRel1(Dialogos& dialogos, QWidget* dono = nullptr);
  ~frmRel1() override;

  // The values of a new back-test; the window is hidden and sized for them.
  void Carrega(const ValoresRelatorio& valores, const GraficoRelatorio& grafico);
  // Shows the window modeless, centred on its owner.
  void Mostra();
  // Draws the page again at the window's current size.
  void Redesenha();

  const ValoresRelatorio& Valores() const { return valores_; }
  const GraficoRelatorio& Grafico() const { return grafico_; }
  const GradesRelatorio& Grades() const { return grades_; }
  const PaginaRelatorio& Pagina() const { return pagina_; }
  CaixaDesenho* CaixaRelatorio() const { return PRel; }
  Dialogos& Caixas() const { return dialogos_; }
  QLabel* Leitura() const { return lblLP; }

  void cmdFiltros_Click();
  void cmdHora_Click();
  void cmdSalvar_Click();
  void picLogo_Click();
  void PRel_MouseMove(double X, double Y);

 protected:
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  Dialogos& dialogos_;
  void AjustaTamanho();

  CaixaDesenho* PRel;
  QLabel* lblLP;
  QLabel* picLogo;
  QPushButton* cmdSalvar;
  QPushButton* cmdHora;
  QPushButton* cmdFiltros;

  ValoresRelatorio valores_;
  GraficoRelatorio grafico_;
  GradesRelatorio grades_;
  PaginaRelatorio pagina_;
  bool ajustePendente_ = false;
};

}  // namespace qv
