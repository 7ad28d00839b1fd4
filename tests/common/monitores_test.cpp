#include "common/monitores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

MonitorDisposto Monitor(Hmonitor h, RetanguloPixels r, RetanguloPixels trabalho = {}) {
  if (trabalho == RetanguloPixels{}) trabalho = r;
  return {h, r, trabalho};
}

std::vector<Hmonitor> Handles(const clsMonitors& m) {
  std::vector<Hmonitor> h;
  for (const auto& item : m.Monitors()) {
    EXPECT_EQ(item.chave, std::to_string(item.monitor.Handle));
    h.push_back(item.monitor.Handle);
  }
  return h;
}

TEST(Monitores, RefreshDoisLadoALadoPrimarioAEsquerda) {
  // Handles that do not follow the scan order: the order is the scan's.
  DisposicaoMonitores d({Monitor(7, {0, 0, 1920, 1080}, {0, 0, 1920, 1040}),
                         Monitor(3, {1920, 0, 3840, 1080})});
  clsMonitors m(d);
  EXPECT_EQ(m.DesktopLeft(), 0);
  EXPECT_EQ(m.DesktopTop(), 0);
  EXPECT_EQ(m.DesktopWidth(), 3840);
  EXPECT_EQ(m.DesktopHeight(), 1080);
  EXPECT_EQ(Handles(m), (std::vector<Hmonitor>{7, 3}));

  const clsMonitor* p = m.Monitors().Item("7");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p, m.Monitors().Item(1));
  EXPECT_EQ(p->Width, 1920);
  EXPECT_EQ(p->Height, 1080);
  EXPECT_EQ(p->WorkBottom, 1040);
  const clsMonitor* s = m.Monitors().Item(2);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Left, 1920);
  EXPECT_EQ(s->Right, 3840);
  EXPECT_EQ(m.Monitors().Item(3), nullptr);
  EXPECT_EQ(m.Monitors().Item("1"), nullptr);
}

TEST(Monitores, RefreshOrdemDaVarreduraEMonitoresPerdidos) {
  {
    // Secondary left of the primary: met first, in the first row.
    DisposicaoMonitores d({Monitor(1, {0, 0, 1920, 1080}), Monitor(2, {-1920, 0, 0, 1080})});
    clsMonitors m(d);
    EXPECT_EQ(m.DesktopLeft(), -1920);
    EXPECT_EQ(m.DesktopWidth(), 3840);
    EXPECT_EQ(Handles(m), (std::vector<Hmonitor>{2, 1}));
  }
  {
    // Stacked: rows come from the top, so the one above comes first.
    DisposicaoMonitores d({Monitor(1, {0, 0, 1280, 1024}), Monitor(2, {0, -1024, 1280, 0})});
    EXPECT_EQ(Handles(clsMonitors(d)), (std::vector<Hmonitor>{2, 1}));
  }
  {
    // A 300 x 200 monitor that no cell centre falls on is missed.
    DisposicaoMonitores d({Monitor(1, {0, 0, 1920, 1080}), Monitor(2, {1920, 600, 2220, 800})});
    EXPECT_EQ(Handles(clsMonitors(d)), (std::vector<Hmonitor>{1}));
  }
  {
    // Small, but a cell centre (2240, 240) lies on it: found.
    DisposicaoMonitores d({Monitor(1, {0, 0, 1920, 1080}), Monitor(2, {1920, 0, 2520, 400})});
    EXPECT_EQ(Handles(clsMonitors(d)), (std::vector<Hmonitor>{1, 2}));
  }
}

TEST(Monitores, SemFuncoesDeMonitorUmMonitorHandleZero) {
  DisposicaoMonitores d = DisposicaoMonitores::SemFuncoesMonitor(1024, 768);
  clsMonitors m(d);
  EXPECT_EQ(m.DesktopLeft(), 0);
  EXPECT_EQ(m.DesktopTop(), 0);
  EXPECT_EQ(m.DesktopWidth(), 1024);
  EXPECT_EQ(m.DesktopHeight(), 768);
  ASSERT_EQ(m.Monitors().Count(), 1);
  const clsMonitor* u = m.Monitors().Item("0");
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->Handle, 0);
  EXPECT_EQ(u->Left, 0);
  EXPECT_EQ(u->Top, 0);
  EXPECT_EQ(u->Right, 1024);
  EXPECT_EQ(u->Bottom, 768);
  EXPECT_EQ(u->WorkRight, 1024);
  EXPECT_EQ(u->WorkBottom, 768);
  EXPECT_EQ(u->Width, 1024);
  EXPECT_EQ(u->Height, 768);

  EXPECT_EQ(m.GetMonitorFromXYPoint(1, 1, MONITOR_DEFAULTTOPRIMARY), -1);
}

TEST(Monitores, MonitorDoPonto) {
  DisposicaoMonitores d({Monitor(4, {0, 0, 1920, 1080}), Monitor(9, {1920, 0, 3840, 1080})});
  clsMonitors m(d);
  EXPECT_EQ(m.GetMonitorFromXYPoint(1919, 10, MONITOR_DEFAULTTONULL), 4);
  EXPECT_EQ(m.GetMonitorFromXYPoint(1920, 10, MONITOR_DEFAULTTONULL), 9);
  EXPECT_EQ(m.GetMonitorFromXYPoint(5000, 10, MONITOR_DEFAULTTONULL), 0);
  EXPECT_EQ(m.GetMonitorFromXYPoint(5000, 10, MONITOR_DEFAULTTOPRIMARY), 4);
}

// A platform that knows a monitor's place but fails to describe it.
struct DisposicaoComFalha : DisposicaoMonitores {
  using DisposicaoMonitores::DisposicaoMonitores;
  Hmonitor falha = 0;
  bool GetMonitorInfo(Hmonitor h, InfoMonitor& info) const override {
    return h != falha && DisposicaoMonitores::GetMonitorInfo(h, info);
  }
};

TEST(Monitores, FalhaTerminaRefreshMantendoOsAchados) {
  DisposicaoComFalha d({Monitor(1, {0, 0, 1920, 1080}), Monitor(2, {1920, 0, 3840, 1080}),
                        Monitor(3, {0, 1080, 1920, 2160})});
  d.falha = 2;
  clsMonitors m(d);
  EXPECT_EQ(Handles(m), (std::vector<Hmonitor>{1}));
}

TEST(Monitores, CalculaMargemMoldura) {
  EXPECT_DOUBLE_EQ(CalculaMargemMoldura(4), 100.2);
  EXPECT_DOUBLE_EQ(CalculaMargemMoldura(8), 200.4);
  EXPECT_DOUBLE_EQ(CalculaMargemMoldura(3), 100.2);
  EXPECT_DOUBLE_EQ(CalculaMargemMoldura(0), 100.2);
}

}  // namespace
}  // namespace qv
