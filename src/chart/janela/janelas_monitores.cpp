#include "chart/janela/janelas_monitores.h"

#include "platform/unidades.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

int32_t Twips(double pixels, double twipsPorPixel) {
  return static_cast<int32_t>(std::nearbyint(pixels * twipsPorPixel));
}

int32_t ValorDoMonitor(const std::array<int32_t, kMonitoresNaTabela + 1>& coluna, int i) {
  return i >= 0 && i < kMonitoresNaTabela ? coluna[static_cast<size_t>(i) + 1] : 0;
}

}  // namespace

void ContMonitores(TabelaMonitores& tabela, const clsMonitors& monitores) {
  const SistemaMonitores& sistema = monitores.Sistema();
  const double tx = sistema.TwipsPerPixelX(), ty = sistema.TwipsPerPixelY();
  const ColecaoMonitores& colecao = monitores.Monitors();

  tabela.lstMonitors.clear();
  for (const auto& item : colecao) tabela.lstMonitors.push_back(std::to_string(item.monitor.Handle));
  tabela.Monitores = std::max(colecao.Count(), 1);

  auto grava = [&](int k, const clsMonitor& m) {
    tabela.MonLeft[k] = Twips(m.WorkLeft, tx);
    tabela.MonTop[k] = Twips(m.WorkTop, ty);
    tabela.MonWidth[k] = Twips(m.WorkRight - m.WorkLeft, tx);
    tabela.MonHeight[k] = Twips(m.WorkBottom - m.WorkTop, ty);
  };

  if (tabela.Monitores < 2) {
    if (const clsMonitor* m = colecao.Item(1)) {
      grava(1, *m);
    } else {
      // No monitor met by the scan: the primary screen, as a window that is
      // maximised where it stands would take it.
      tabela.MonLeft[1] = tabela.MonTop[1] = 0;
      tabela.MonWidth[1] = static_cast<int32_t>(std::nearbyint(sistema.ScreenWidth()));
      tabela.MonHeight[1] = static_cast<int32_t>(std::nearbyint(sistema.ScreenHeight()));
    }
    tabela.ExtensaoLargura = tabela.MonWidth[1];
    tabela.ExtensaoAltura = tabela.MonHeight[1];
  } else {
    // The extent is that of this measurement only: a monitor unplugged since
    // the last one must not stretch a window over a desktop that is gone.
    tabela.ExtensaoLargura = 0;
    tabela.ExtensaoAltura = 0;
    int k = 0;
    for (const auto& item : colecao) {
      if (++k > kMonitoresNaTabela) break;
      grava(k, item.monitor);
      tabela.ExtensaoLargura = std::max(tabela.ExtensaoLargura, tabela.MonLeft[k] + tabela.MonWidth[k]);
      tabela.ExtensaoAltura = std::max(tabela.ExtensaoAltura, tabela.MonTop[k] + tabela.MonHeight[k]);
    }
  }
  tabela.MMHeight = tabela.MonHeight[1];
  tabela.MMWidth = tabela.MonWidth[1];
  // Every measurement also refreshes the window-frame allowance the price
  // pane keeps below its dates; with no measuring window shown, the frame
  // is the system's sizing frame.
  MargemMoldura = CalculaMargemMoldura(sistema.GetSystemMetrics(SM_CXFRAME));
}

void ContMonitores(TabelaMonitores& tabela, const SistemaMonitores& sistema) {
  const clsMonitors monitores(sistema);
  ContMonitores(tabela, monitores);
}

int MonitMy(const TabelaMonitores& tabela, double left, double top, double width, double height) {
  const double cx = left + width / 2, cy = top + height / 2;
  const int ultimo = std::min<int>(tabela.Monitores, kMonitoresNaTabela);
  for (int k = 1; k <= ultimo; ++k) {
    if (tabela.MonLeft[k] <= cx && cx < static_cast<double>(tabela.MonLeft[k]) + tabela.MonWidth[k] &&
        tabela.MonTop[k] <= cy && cy < static_cast<double>(tabela.MonTop[k]) + tabela.MonHeight[k])
      return k;
  }
  return tabela.Monitores == 0 ? 1 : 0;
}

int32_t MeuMonTop(const TabelaMonitores& t, int i) { return ValorDoMonitor(t.MonTop, i); }
int32_t MeuMonLeft(const TabelaMonitores& t, int i) { return ValorDoMonitor(t.MonLeft, i); }
int32_t MeuMonHeight(const TabelaMonitores& t, int i) { return ValorDoMonitor(t.MonHeight, i); }
int32_t MeuMonWidth(const TabelaMonitores& t, int i) { return ValorDoMonitor(t.MonWidth, i); }

bool RetanguloUtil(const RetanguloTwips& g, const std::vector<RetanguloPixels>& areas) {
  // Smaller than this the window shows no chart to speak of: the start
  // places it anew instead.
  constexpr int kMenorLargura = 6000, kMenorAltura = 4500;
  if (g.largura < kMenorLargura || g.altura < kMenorAltura) return false;
  const double cx = (g.esquerda + g.largura / 2.0) / kTwipsPorPixel;
  const double cy = (g.topo + g.altura / 2.0) / kTwipsPorPixel;
  for (const RetanguloPixels& a : areas)
    if (a.Left <= cx && cx < a.Right && a.Top <= cy && cy < a.Bottom) return true;
  return false;
}

}  // namespace qv
