#pragma once
// The monitors of the virtual desktop and placing windows on them.
//
// Units: monitor geometry is in pixels in virtual-desktop coordinates (the
// primary monitor's top-left corner is (0, 0); monitors to its left or above
// have negative coordinates); window positions and sizes are in twips.
//
// The platform's monitor services are reached through SistemaMonitores, shaped
// after the Windows calls this code was designed around (system metrics,
// monitor from a rectangle or a window, monitor information), so the rules of
// clsMonitors run unchanged over a made-up layout in tests. The program
// registers the Qt screens (MonitoresQt, monitores_qt.h) with the common
// folder's Liga function, and the windows that measure the monitors receive
// them when built.
//
// Monitor handles are small positive numbers; 0 means "no monitor" (and is
// also the handle of the single monitor made up when the platform has no
// monitor functions).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

using Hmonitor = std::int32_t;

// The metric indices and flag values this code passes; the numbers are the
// Windows ones so values kept elsewhere keep their meaning.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXFRAME = 32;  // sizing frame width, pixels
inline constexpr int SM_XVIRTUALSCREEN = 76;
inline constexpr int SM_YVIRTUALSCREEN = 77;
inline constexpr int SM_CXVIRTUALSCREEN = 78;
inline constexpr int SM_CYVIRTUALSCREEN = 79;
inline constexpr int SM_CMONITORS = 80;  // 0: no monitor functions
inline constexpr int MONITOR_DEFAULTTONULL = 0;
inline constexpr int MONITOR_DEFAULTTOPRIMARY = 1;

// Right and bottom edges are exclusive.
struct RetanguloPixels {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Largura() const { return Right - Left; }
  int Altura() const { return Bottom - Top; }
  friend bool operator==(const RetanguloPixels&, const RetanguloPixels&) = default;
};

struct InfoMonitor {
  RetanguloPixels rcMonitor;
  RetanguloPixels rcWork;  // less the taskbar and docked bars
  bool primario = false;
};

class SistemaMonitores {
 public:
  static constexpr const char* kNomeServico = "monitores";
  virtual ~SistemaMonitores() = default;
  // The metrics named above; 0 for any other index.
  virtual int GetSystemMetrics(int indice) const = 0;
  // The monitor the rectangle overlaps most; when it overlaps none, 0 with
  // MONITOR_DEFAULTTONULL and the primary with any other flag. nullopt when
  // the platform has no monitor functions.
  virtual std::optional<Hmonitor> MonitorFromRect(const RetanguloPixels& r, int flags) const = 0;
  // False when the handle names no monitor.
  virtual bool GetMonitorInfo(Hmonitor monitor, InfoMonitor& info) const = 0;
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;
  // The primary screen's size in twips.
  virtual double ScreenWidth() const = 0;
  virtual double ScreenHeight() const = 0;
};

// One monitor as a platform lists it.
struct MonitorDisposto {
  Hmonitor handle = 0;
  RetanguloPixels monitor;
  RetanguloPixels trabalho;
};

// SistemaMonitores over a fixed list of monitors, with the platform's rules
// for "monitor from a rectangle". The first monitor is the primary.
// Serves as the test layout and as the snapshot the Qt side builds.
class DisposicaoMonitores : public SistemaMonitores {
 public:
  DisposicaoMonitores() = default;
  explicit DisposicaoMonitores(std::vector<MonitorDisposto> monitores);
  // A platform without monitor functions: one screen of that size.
  static DisposicaoMonitores SemFuncoesMonitor(int larguraPixels, int alturaPixels);

  // Sizing frame width reported as SM_CXFRAME (4 pixels unless told).
  void DefineMoldura(int pixels) { moldura_ = pixels; }
  void DefineTwipsPorPixel(double x, double y) { twipsX_ = x; twipsY_ = y; }
  const std::vector<MonitorDisposto>& Monitores() const { return monitores_; }

  int GetSystemMetrics(int indice) const override;
  std::optional<Hmonitor> MonitorFromRect(const RetanguloPixels& r, int flags) const override;
  bool GetMonitorInfo(Hmonitor monitor, InfoMonitor& info) const override;
  double TwipsPerPixelX() const override { return twipsX_; }
  double TwipsPerPixelY() const override { return twipsY_; }
  double ScreenWidth() const override;
  double ScreenHeight() const override;

 private:
  std::vector<MonitorDisposto> monitores_;
  bool semFuncoes_ = false;
  int telaLargura_ = 0, telaAltura_ = 0;  // without monitor functions
  int moldura_ = 4;
  double twipsX_ = 15, twipsY_ = 15;
};

// One monitor: a plain record, every field readable and writable.
struct clsMonitor {
  std::int32_t Handle = 0;
  std::int32_t Height = 0;  // Bottom - Top
  std::int32_t Width = 0;   // Right - Left
  std::int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;
  std::int32_t WorkLeft = 0, WorkRight = 0, WorkTop = 0, WorkBottom = 0;
};

// The monitors keyed by their handle as decimal text, in the order added.
class ColecaoMonitores {
 public:
  int Count() const { return static_cast<int>(itens_.size()); }
  // Position counted from 1; nullptr outside 1..Count().
  const clsMonitor* Item(int posicao) const;
  const clsMonitor* Item(std::string_view chave) const;
  // False (nothing added) when the key is already present.
  bool Add(const clsMonitor& monitor, std::string chave);
  void Clear() { itens_.clear(); }
  auto begin() const { return itens_.begin(); }
  auto end() const { return itens_.end(); }

  struct ItemColecao {
    std::string chave;
    clsMonitor monitor;
  };

 private:
  std::vector<ItemColecao> itens_;
};

// The monitors of the virtual desktop. Creating one runs Refresh; nothing
// refreshes it later by itself.
class clsMonitors {
 public:
  explicit clsMonitors(const SistemaMonitores& sistema);

  const ColecaoMonitores& Monitors() const { return monitors_; }

  // The virtual desktop in pixels; without monitor functions 0, 0 and the
  // screen's size.
  int DesktopLeft() const;
  int DesktopTop() const;
  int DesktopWidth() const;
  int DesktopHeight() const;

  // The monitor of the one-pixel rectangle at (X, Y); -1 on failure.
  Hmonitor GetMonitorFromXYPoint(int X, int Y, int dwFlags) const;

  // Rebuilds Monitors by sampling the desktop on a 640 x 480 grid, so the
  // monitors come in the order of their first sampling point (rows from the
  // top, left to right within a row); a monitor no cell centre falls on is
  // missed.
  void Refresh();

  const SistemaMonitores& Sistema() const { return *sistema_; }

 private:
  const SistemaMonitores* sistema_;
  ColecaoMonitores monitors_;
};

// The window-frame allowance in twips, from the sizing frame width in pixels:
// max(frame x 15, 60) x 1.67 (15 fixed, whatever the screen's twips per pixel).
double CalculaMargemMoldura(int molduraPixels);

// The allowance of the last monitor measurement of the chart window, read by
// the price pane's layout; 0 until measured.
extern double MargemMoldura;

// The outer rectangle of a window moved, and shrunk where it is larger, so
// that it lies inside a work area: no part of it (its status line at the
// bottom least of all) is left off the screen. Pixels.
RetanguloPixels DentroDaArea(const RetanguloPixels& janela, const RetanguloPixels& area);

}  // namespace qv
