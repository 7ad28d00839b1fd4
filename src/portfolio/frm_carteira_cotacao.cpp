// The quote refresh of the open operations (TimerCot) and their valuation.
#include "common/sessao.h"
#include "platform/dialogos.h"
#include "platform/texto_qt.h"
#include "portfolio/dinheiro_carteira.h"
#include "portfolio/frm_carteira.h"

#include <QLabel>
#include <QTableWidget>
#include <QTimer>

namespace qv {

void frmCarteira::TimerCot_Timer() {
  TimerCot_->setInterval(30000);
  TimerCot_->start();
  if (SessaoAtual().ModoTeste == "Teste") {
    TimerCot_->stop();
    e_.tagTimerCot.clear();
    return;
  }
  e_.tagTimerCot.clear();
}

void frmCarteira::RemoveAssinaturasCarteira() {}

void frmCarteira::CalculaRentabilidade(int mostrar) {
  int64_t investido = 0, resultado = 0;
  QTableWidget* grade = fgrCart_[0];
  for (int l = 1; l < grade->rowCount(); ++l) {
    if (Celula(0, l, 3).empty()) continue;
    const QTableWidgetItem* numero = grade->item(l, 0);
    if (numero && numero->background().color() == QColor(255, 224, 192)) continue;
    investido += LeEscalado(Celula(0, l, 8), kEscalaValor).value_or(0);
    resultado += LeEscalado(Celula(0, l, 16), kEscalaValor).value_or(0);
  }
  e_.CargaAutomatica = false;
  const int64_t decimos = investido != 0 ? DivideArredondando(static_cast<__int128>(resultado) * 1000, investido) : 0;
  if (investido != 0 && mostrar == -1)
    servicos_.dialogos.Mensagem("Rentabilidade Total da Carteira:\r\n\r\nR$ " + FormataEscalado(resultado, kEscalaValor, 2) +
                                    "  -  " + FormataEscalado(decimos, 10, 1) + " %",
                                "Quorvex");
  lblRent_->setStyleSheet(resultado > 0 ? "background: rgb(192,255,192); color: black;"
                                        : "background: rgb(255,0,0); color: white;");
  lblRent_->clear();
  if (investido != 0) {
    const int64_t centesimos = DivideArredondando(static_cast<__int128>(resultado) * 10000, investido);
    lblRent_->setText(Q("Rentab.   R$ " + FormataEscalado(resultado, kEscalaValor, 2) + "   " +
                        FormataEscalado(centesimos, 100, 2) + " %"));
  }
}

}  // namespace qv
