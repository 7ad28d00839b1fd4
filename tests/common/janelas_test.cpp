// The monitors as Qt reports them and the opening placeholder, driven
// offscreen through its handlers (no window manager, no waiting on timers).
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/frm_tela1.h"
#include "common/monitores.h"
#include "common/monitores_qt.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// Objects given to deleteLater are freed when their DeferredDelete event is delivered. No event
// loop runs in these tests, so this delivers the events at once, for all objects.
void ApagaAdiados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(MonitoresQt, TelasDoQtComHandlesEstaveis) {
  DisposicaoMonitores a = DisposicaoDasTelas();
  DisposicaoMonitores b = DisposicaoDasTelas();
  ASSERT_FALSE(a.Monitores().empty());
  // The sizes must match before the loop indexes both lists.
  ASSERT_EQ(a.Monitores().size(), b.Monitores().size());
  for (std::size_t i = 0; i < a.Monitores().size(); ++i) {
    EXPECT_GT(a.Monitores()[i].handle, 0);
    // Two separate readings must give a screen the same handle, so that a handle kept from one can
    // be looked up in the next.
    EXPECT_EQ(a.Monitores()[i].handle, b.Monitores()[i].handle);
  }
  const MonitoresQt qt;
  clsMonitors m(qt);
  EXPECT_EQ(m.Monitors().Count(), static_cast<int>(a.Monitores().size()));
  EXPECT_GT(m.DesktopWidth(), 0);
}

TEST(FrmTela1, ZoomEmDoisPassosAteORetangulo) {
  frmTela1 t;
  // All three timers run from construction, but without an event loop none fires; the test calls
  // the handlers itself.
  EXPECT_EQ(t.TimerAni->interval(), 1);
  EXPECT_TRUE(t.TimerAni->isActive());
  EXPECT_EQ(t.Timer1->interval(), 350);
  EXPECT_TRUE(t.Timer1->isActive());
  EXPECT_EQ(t.Timer2->interval(), 40000);
  EXPECT_TRUE(t.Timer2->isActive());
  EXPECT_TRUE(t.lblTXT->isHidden());

  t.Move(1500, 3000, 6000, 4500);  // 100, 200, 400 x 300 pixels
  t.Form_Activate();
  EXPECT_EQ(t.TagTimerAni(), "G");
  EXPECT_EQ(t.TimerAni->interval(), 30);
  // The centre is (300, 350). 5% of 400 x 300 is 20 x 15, so the left edge is 300 - 10 = 290 and
  // the top 342,5, rounded to 343.
  EXPECT_EQ(t.geometry(), QRect(290, 343, 20, 15));  // 5 % around the centre
  t.Form_Activate();  // only the first activation steps
  EXPECT_EQ(t.TagTimerAni(), "G");

  t.TimerAni_Timer();
  EXPECT_EQ(t.TagTimerAni(), "H");
  // 350 x 262,5 rounds to 350 x 263; the top is 350 - 131,25 = 218,75, rounded to 219.
  EXPECT_EQ(t.geometry(), QRect(125, 219, 350, 263));  // 87.5 %
  EXPECT_TRUE(t.lblTXT->isHidden());

  t.TimerAni_Timer();
  EXPECT_EQ(t.geometry(), QRect(100, 200, 400, 300));
  EXPECT_FALSE(t.TimerAni->isActive());
  // The label appears only at full size, and is centred in that final rectangle.
  EXPECT_FALSE(t.lblTXT->isHidden());
  const QRect l = t.lblTXT->geometry();
  EXPECT_EQ(l.x(), (400 - l.width()) / 2);
  EXPECT_EQ(l.y(), (300 - l.height()) / 2);
}

TEST(FrmTela1, PercentualEFechaQuandoAChaveSome) {
  teste::PastaTemporaria pasta;
  // The presence of this key keeps the window open; the percentage comes from the separate
  // TelaAbrePerc entry.
  ASSERT_TRUE(GravaConfig("Quorvex", "TelaAbre", "20240105093012", "20240105093012"));
  ASSERT_TRUE(GravaConfig("Quorvex", "TelaAbrePerc", "20240105093012", "45"));
  // The window deletes itself, so the test never does; QPointer turns null when that happens.
  QPointer<frmTela1> t = new frmTela1;
  t->DefineTag("20240105093012");
  t->Move(1500, 3000, 6000, 4500);
  t->show();
  t->Timer1_Timer();
  EXPECT_EQ(t->lblTXT->text(), "Abrindo Nova Janela ... 45 %");
  EXPECT_TRUE(t->isVisible());

  // Mid-zoom, the key goes: the next progress tick closes it.
  t->Form_Activate();
  ASSERT_EQ(t->TagTimerAni(), "G");
  ASSERT_TRUE(ApagaConfig("Quorvex", "TelaAbre", "20240105093012"));
  t->Timer1_Timer();
  // Closing hides the window and stops its timers immediately, but the object lives until the
  // deferred deletion, so its members can still be read here.
  ASSERT_FALSE(t.isNull());
  EXPECT_FALSE(t->isVisible());
  EXPECT_FALSE(t->TimerAni->isActive());
  EXPECT_FALSE(t->Timer1->isActive());
  EXPECT_FALSE(t->Timer2->isActive());
  ApagaAdiados();
  EXPECT_TRUE(t.isNull());

  // A key never written counts as gone.
  QPointer<frmTela1> u = new frmTela1;
  u->DefineTag("20240105093013");
  u->Timer1_Timer();
  ApagaAdiados();
  EXPECT_TRUE(u.isNull());
}

TEST(FrmTela1, SemChaveSoOLimiteDeTempoFecha) {
  teste::PastaTemporaria pasta;
  QPointer<frmTela1> t = new frmTela1;
  t->show();
  // Without a tag there is no key to miss, so progress ticks neither close the window nor show a
  // percentage.
  t->Timer1_Timer();
  t->Timer1_Timer();
  ApagaAdiados();
  ASSERT_FALSE(t.isNull());
  EXPECT_TRUE(t->isVisible());
  EXPECT_EQ(t->lblTXT->text(), "Abrindo Nova Janela ...");
  // This is the handler of the 40-second timer, which closes the window whether or not a tag was
  // set.
  t->Timer2_Timer();
  ApagaAdiados();
  EXPECT_TRUE(t.isNull());
}

}  // namespace
}  // namespace qv
