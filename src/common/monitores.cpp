/*
 * Describes the screens and finds the monitors that make up the desktop. DisposicaoMonitores
 * answers the system's monitor queries from a fixed list, or acts as a platform with no monitor
 * functions. clsMonitors puts such queries to the system it is given: its constructor calls
 * Refresh, which probes points across the desktop and stores each monitor found in a
 * ColecaoMonitores, keyed by its handle. A monitor count of zero is the signal for the
 * single-screen path throughout. The list stays as it was found until Refresh runs again, while
 * the Desktop methods ask the system on every call.
 */
#include "common/monitores.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace qv {

double MargemMoldura = 0;

namespace {

// The old integer division: both operands rounded to whole numbers (halves to
// even), the quotient truncated toward zero. A zero divisor gives 0.
std::int64_t DivisaoInteira(double a, double b) {
  // Rounding comes before dividing: 10.5 by 2.5 becomes 10 / 2 = 5, not 4. A divisor such as 0.4
  // rounds to 0, which is why the check uses the rounded value.
  auto divisor = static_cast<std::int64_t>(std::nearbyint(b));
  if (divisor == 0) return 0;
  return static_cast<std::int64_t>(std::nearbyint(a)) / divisor;
}

std::int64_t AreaComum(const RetanguloPixels& a, const RetanguloPixels& b) {
  // Widened to 64 bits before subtracting, so distant coordinates cannot overflow.
  std::int64_t largura = std::int64_t{std::min(a.Right, b.Right)} - std::max(a.Left, b.Left);
  std::int64_t altura = std::int64_t{std::min(a.Bottom, b.Bottom)} - std::max(a.Top, b.Top);
  // Both sides are tested before multiplying, because two negative ones would give a positive
  // area. Rectangles that only touch share nothing.
  if (largura <= 0 || altura <= 0) return 0;
  return largura * altura;
}

}  // namespace

// ---- DisposicaoMonitores ---------------------------------------------------

DisposicaoMonitores::DisposicaoMonitores(std::vector<MonitorDisposto> monitores)
    : monitores_(std::move(monitores)) {}

DisposicaoMonitores DisposicaoMonitores::SemFuncoesMonitor(int larguraPixels, int alturaPixels) {
  DisposicaoMonitores d;
  d.semFuncoes_ = true;
  d.telaLargura_ = larguraPixels;
  d.telaAltura_ = alturaPixels;
  return d;
}

int DisposicaoMonitores::GetSystemMetrics(int indice) const {
  if (indice == SM_CXFRAME) return moldura_;
  if (semFuncoes_) {
    // A platform without monitor functions knows nothing of a virtual desktop.
    if (indice == SM_CXSCREEN) return telaLargura_;
    if (indice == SM_CYSCREEN) return telaAltura_;
    // This also answers SM_CMONITORS with 0, which sends clsMonitors down its single-screen path.
    return 0;
  }
  if (indice == SM_CMONITORS) return static_cast<int>(monitores_.size());
  if (monitores_.empty()) return 0;
  // The first monitor in the list counts as the primary one, here as in GetMonitorInfo.
  if (indice == SM_CXSCREEN) return monitores_.front().monitor.Largura();
  if (indice == SM_CYSCREEN) return monitores_.front().monitor.Altura();
  // The virtual desktop is the smallest rectangle around all monitors: one spanning 0 to 1920 and
  // another spanning -1280 to 0 give a left edge of -1280 and a width of 3200.
  RetanguloPixels uniao = monitores_.front().monitor;
  for (const auto& m : monitores_) {
    uniao.Left = std::min(uniao.Left, m.monitor.Left);
    uniao.Top = std::min(uniao.Top, m.monitor.Top);
    uniao.Right = std::max(uniao.Right, m.monitor.Right);
    uniao.Bottom = std::max(uniao.Bottom, m.monitor.Bottom);
  }
  switch (indice) {
    case SM_XVIRTUALSCREEN: return uniao.Left;
    case SM_YVIRTUALSCREEN: return uniao.Top;
    case SM_CXVIRTUALSCREEN: return uniao.Largura();
    case SM_CYVIRTUALSCREEN: return uniao.Altura();
    default: return 0;
  }
}

std::optional<Hmonitor> DisposicaoMonitores::MonitorFromRect(const RetanguloPixels& r,
                                                             int flags) const {
  // No value means the function does not exist, which differs from handle 0, meaning no monitor
  // was hit.
  if (semFuncoes_) return std::nullopt;
  Hmonitor melhor = 0;
  std::int64_t maiorArea = 0;
  for (const auto& m : monitores_) {
    std::int64_t area = AreaComum(r, m.monitor);
    // The strict comparison leaves a tie with the monitor listed first.
    if (area > maiorArea) {
      maiorArea = area;
      melhor = m.handle;
    }
  }
  if (melhor != 0 || flags == MONITOR_DEFAULTTONULL) return melhor;
  return monitores_.empty() ? 0 : monitores_.front().handle;
}

bool DisposicaoMonitores::GetMonitorInfo(Hmonitor monitor, InfoMonitor& info) const {
  // On every false return `info` is left as the caller passed it.
  if (semFuncoes_ || monitor == 0) return false;
  for (std::size_t i = 0; i < monitores_.size(); ++i) {
    if (monitores_[i].handle != monitor) continue;
    info.rcMonitor = monitores_[i].monitor;
    info.rcWork = monitores_[i].trabalho;
    info.primario = i == 0;
    return true;
  }
  return false;
}

double DisposicaoMonitores::ScreenWidth() const {
  return GetSystemMetrics(SM_CXSCREEN) * twipsX_;
}

double DisposicaoMonitores::ScreenHeight() const {
  return GetSystemMetrics(SM_CYSCREEN) * twipsY_;
}

// ---- ColecaoMonitores ------------------------------------------------------

const clsMonitor* ColecaoMonitores::Item(int posicao) const {
  // Positions count from 1; one outside the range gives null.
  if (posicao < 1 || posicao > Count()) return nullptr;
  return &itens_[static_cast<std::size_t>(posicao - 1)].monitor;
}

const clsMonitor* ColecaoMonitores::Item(std::string_view chave) const {
  for (const auto& item : itens_)
    if (item.chave == chave) return &item.monitor;
  return nullptr;
}

bool ColecaoMonitores::Add(const clsMonitor& monitor, std::string chave) {
  // A repeated key is refused and the entry already stored stays unchanged.
  if (Item(chave)) return false;
  itens_.push_back({std::move(chave), monitor});
  return true;
}

// ---- clsMonitors -----------------------------------------------------------

clsMonitors::clsMonitors(const SistemaMonitores& sistema) : sistema_(&sistema) { Refresh(); }

int clsMonitors::DesktopLeft() const {
  if (sistema_->GetSystemMetrics(SM_CMONITORS) == 0) return 0;
  return sistema_->GetSystemMetrics(SM_XVIRTUALSCREEN);
}

int clsMonitors::DesktopTop() const {
  if (sistema_->GetSystemMetrics(SM_CMONITORS) == 0) return 0;
  return sistema_->GetSystemMetrics(SM_YVIRTUALSCREEN);
}

int clsMonitors::DesktopWidth() const {
  // The screen size comes in twips and is turned back into pixels: 28800 twips at 15 per pixel
  // give 1920.
  if (sistema_->GetSystemMetrics(SM_CMONITORS) == 0)
    return static_cast<int>(DivisaoInteira(sistema_->ScreenWidth(), sistema_->TwipsPerPixelX()));
  return sistema_->GetSystemMetrics(SM_CXVIRTUALSCREEN);
}

int clsMonitors::DesktopHeight() const {
  if (sistema_->GetSystemMetrics(SM_CMONITORS) == 0)
    return static_cast<int>(DivisaoInteira(sistema_->ScreenHeight(), sistema_->TwipsPerPixelY()));
  return sistema_->GetSystemMetrics(SM_CYVIRTUALSCREEN);
}

Hmonitor clsMonitors::GetMonitorFromXYPoint(int X, int Y, int dwFlags) const {
  // The point becomes a rectangle one pixel wide and high, since an empty one would overlap
  // nothing. A missing monitor function becomes -1, which Refresh tells apart from 0.
  return sistema_->MonitorFromRect({X, Y, X + 1, Y + 1}, dwFlags).value_or(-1);
}

void clsMonitors::Refresh() {
  monitors_.Clear();
  if (sistema_->GetSystemMetrics(SM_CMONITORS) == 0) {
    clsMonitor unico;
    unico.Right = unico.WorkRight = unico.Width = DesktopWidth();
    unico.Bottom = unico.WorkBottom = unico.Height = DesktopHeight();
    // The whole screen stands in as one monitor, with its work area equal to its full area.
    monitors_.Add(unico, "0");
    return;
  }
  // The limits are the desktop's width and height used as end coordinates,
  // so a desktop that begins left of or above the primary is scanned past its
  // right or bottom edge, where the points find nothing.
  const int esquerda = DesktopLeft(), topo = DesktopTop();
  const int largura = DesktopWidth(), altura = DesktopHeight();
  // The desktop is sampled at the centres of 640 by 480 cells, starting 320 right of and 240 below
  // its corner. The 64-bit counters keep the steps from overflowing near the limit of int.
  for (std::int64_t y = topo; y <= altura; y += 480) {
    for (std::int64_t x = esquerda; x <= largura; x += 640) {
      Hmonitor h = GetMonitorFromXYPoint(static_cast<int>(x + 320), static_cast<int>(y + 240),
                                         MONITOR_DEFAULTTONULL);
      if (h == 0) continue;
      if (h < 0) return;  // keep what was found so far
      std::string chave = std::to_string(h);
      // Several points usually hit the same monitor: one of 1920 by 1080 at the origin is hit by
      // six, and only the first adds it.
      if (monitors_.Item(chave)) continue;
      InfoMonitor info;
      // A failed query ends the scan, and the monitors already added remain.
      if (!sistema_->GetMonitorInfo(h, info)) return;
      clsMonitor m;
      m.Handle = h;
      m.Left = info.rcMonitor.Left;
      m.Top = info.rcMonitor.Top;
      m.Right = info.rcMonitor.Right;
      m.Bottom = info.rcMonitor.Bottom;
      m.WorkLeft = info.rcWork.Left;
      m.WorkTop = info.rcWork.Top;
      m.WorkRight = info.rcWork.Right;
      m.WorkBottom = info.rcWork.Bottom;
      m.Width = m.Right - m.Left;
      m.Height = m.Bottom - m.Top;
      monitors_.Add(m, std::move(chave));
    }
  }
}

double CalculaMargemMoldura(int molduraPixels) {
  // Frames up to 4 pixels share the floor of 60, giving 100.2; one of 8 pixels gives 120 * 1.67 =
  // 200.4.
  return std::max(molduraPixels * 15.0, 60.0) * 1.67;
}

RetanguloPixels DentroDaArea(const RetanguloPixels& janela, const RetanguloPixels& area) {
  // An area without width or height cannot hold anything, and clamp needs its lower bound not
  // above its upper one, so the window is returned unchanged.
  if (area.Largura() <= 0 || area.Altura() <= 0) return janela;
  const int largura = std::clamp(janela.Largura(), 1, area.Largura());
  const int altura = std::clamp(janela.Altura(), 1, area.Altura());
  // The size is reduced first, so that a valid range is left for the position. A window 400 wide
  // at 1800 in an area from 0 to 1920 moves to 1520; one 2500 wide shrinks to 1920 and starts at
  // 0.
  const int esquerda = std::clamp(janela.Left, area.Left, area.Right - largura);
  const int topo = std::clamp(janela.Top, area.Top, area.Bottom - altura);
  return {esquerda, topo, esquerda + largura, topo + altura};
}

}  // namespace qv
