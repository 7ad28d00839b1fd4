// A chart window the user leaves alone paints nothing: every timer it keeps
// running may tick while the clock moves on, and none of those ticks may
// repaint a control (a repaint is a request to the window system, and on
// an idle window it is pure waste).
#include "chart/janela/frm_graphic1.h"

#include "carga_teste.h"
#include "servicos_falsos.h"
#include "platform/armazem_config.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::GeraHistorico;

// Paint events of the window's own widgets, by object name.
class ContaPinturas : public QObject {
 public:
  explicit ContaPinturas(const QWidget* janela) : janela_(janela) { qApp->installEventFilter(this); }
  ~ContaPinturas() override { qApp->removeEventFilter(this); }
  const std::map<std::string, int>& Pinturas() const { return pinturas_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Paint && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->window() == janela_) {
      const std::string nome = objeto->objectName().toStdString();
      ++pinturas_[nome.empty() ? objeto->metaObject()->className() : nome];
    }
    return false;
  }

 private:
  const QWidget* janela_;
  std::map<std::string, int> pinturas_;
};

class JanelaOciosa : public testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual().ModoTeste = "Teste";
    amb_.GravaDias("IBOV", GeraHistorico(7, 400));
    servicos_.Registra<Relogio>(amb_.Relogio());
  }

  void Abre() {
    j_ = std::make_unique<frmGraphic1>(5, servicos_.Completo());
    j_->resize(1000, 600);
    j_->show();
    QApplication::processEvents();
    if (auto* zoom = j_->findChild<QTimer*>("Timer1"); zoom->isActive()) j_->Timer1_Timer();
    // The start's own deferred steps (second stage, placement, first
    // paints) run out before the window counts as idle.
    Turnos(30);
    QApplication::processEvents();
  }

  // `n` turns of 100 ms of the test's clock: each timer of the window that
  // is running ticks when its interval has passed, then the events run.
  void Turnos(int n) {
    for (int i = 0; i < n; ++i) {
      amb_.Relogio().Avanca(100);
      decorrido_ += 100;
      for (QTimer* t : j_->findChildren<QTimer*>()) {
        if (!t->isActive() || decorrido_ % std::max(t->interval(), 100) != 0) continue;
        QTimerEvent tique(t->timerId());
        QCoreApplication::sendEvent(t, &tique);
      }
      QApplication::processEvents();
    }
  }

  AmbienteCarga amb_;
  teste::ServicosMinimos servicos_;
  std::unique_ptr<frmGraphic1> j_;
  long long decorrido_ = 0;
};

// With the ticker tape hidden nothing on the window changes while it is
// left alone (the tape, when shown, scrolls: that is a change the user sees).
TEST_F(JanelaOciosa, NadaRepintaEnquantoNadaMuda) {
  GravaConfig("Quorvex", "Pref", "Ticker-5", "False");
  Abre();
  ContaPinturas contagem(j_.get());
  Turnos(200);  // 20 s of the window's clock
  EXPECT_TRUE(contagem.Pinturas().empty()) << [&] {
    std::string s;
    for (const auto& [nome, vezes] : contagem.Pinturas()) s += nome + " " + std::to_string(vezes) + "; ";
    return s;
  }();
}

}  // namespace
}  // namespace qv
