#include "common/monitores_qt.h"

#include <QGuiApplication>
#include <QScreen>
#include <mutex>
#include <string>
#include <vector>

namespace qv {

namespace {

// Handles by screen name, first come first numbered, never reused.
Hmonitor HandleDaTela(const std::string& nome) {
  static std::mutex mutex;
  static std::vector<std::string> nomes;
  std::lock_guard trava(mutex);
  for (std::size_t i = 0; i < nomes.size(); ++i)
    if (nomes[i] == nome) return static_cast<Hmonitor>(i + 1);
  nomes.push_back(nome);
  return static_cast<Hmonitor>(nomes.size());
}

RetanguloPixels Retangulo(const QRect& r) {
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

}  // namespace

DisposicaoMonitores DisposicaoDasTelas() {
  if (!qGuiApp) return DisposicaoMonitores::SemFuncoesMonitor(0, 0);
  QList<QScreen*> telas = QGuiApplication::screens();
  QScreen* primaria = QGuiApplication::primaryScreen();
  if (telas.isEmpty() || !primaria) return DisposicaoMonitores::SemFuncoesMonitor(0, 0);
  telas.removeAll(primaria);
  telas.prepend(primaria);

  std::vector<MonitorDisposto> monitores;
  std::vector<std::string> usados;
  for (qsizetype i = 0; i < telas.size(); ++i) {
    std::string nome = telas[i]->name().toStdString();
    // Two screens that share a name (or have none) are told apart by place.
    for (const auto& u : usados)
      if (u == nome) nome += "#" + std::to_string(i);
    usados.push_back(nome);
    monitores.push_back({HandleDaTela(nome), Retangulo(telas[i]->geometry()),
                         Retangulo(telas[i]->availableGeometry())});
  }
  DisposicaoMonitores d(std::move(monitores));
  d.DefineTwipsPorPixel(kTwipsPorPixel, kTwipsPorPixel);
  return d;
}

int MonitoresQt::GetSystemMetrics(int indice) const {
  return DisposicaoDasTelas().GetSystemMetrics(indice);
}

std::optional<Hmonitor> MonitoresQt::MonitorFromRect(const RetanguloPixels& r, int flags) const {
  return DisposicaoDasTelas().MonitorFromRect(r, flags);
}

bool MonitoresQt::GetMonitorInfo(Hmonitor monitor, InfoMonitor& info) const {
  return DisposicaoDasTelas().GetMonitorInfo(monitor, info);
}

double MonitoresQt::ScreenWidth() const { return DisposicaoDasTelas().ScreenWidth(); }
double MonitoresQt::ScreenHeight() const { return DisposicaoDasTelas().ScreenHeight(); }

}  // namespace qv
