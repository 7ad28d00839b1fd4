/*
 * Starts chart windows as separate processes and asks running ones to move, with the settings
 * store as the channel for both. A new window needs a claimed number, then a session stored under
 * a key, then a process given that key; a failed start takes the stored session back. Reopening a
 * saved set goes in two steps: LeConfigJanelas writes the working set to the store and
 * ReabreJanelas reads it from there, so the first must run before the second.
 */
#include "chart/janela/janelas_abertura.h"

#include "app/instancias.h"
#include "app/texto_sessao.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/janela/frm_graphic1.h"
#include "common/arquivo_texto.h"
#include "common/entrega_sessao.h"
#include "common/frm_tela1.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "platform/relogio.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <map>

namespace qv {
namespace {


// One opening placeholder per window number, as the program keeps them.
std::map<int, QPointer<frmTela1>>& Telas() {
  // A QPointer turns null when its placeholder is destroyed, so an entry left in the map does not
  // dangle.
  static std::map<int, QPointer<frmTela1>> telas;
  return telas;
}

void MostraTela(int n, const std::string& chave, const RetanguloTwips& r) {
  // Widgets need a QApplication; with a plain QCoreApplication, or none, the window starts without
  // a placeholder.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QPointer<frmTela1>& tela = Telas()[n];
  if (tela) tela->Descarrega();
  tela = new frmTela1;
  tela->DefineTag(chave);
  // Move takes left, top, width, height, while RetanguloTwips holds top, left, height, width.
  tela->Move(r.esquerda, r.topo, r.largura, r.altura);
  tela->show();
}

// `sobre`: the rectangle the new window's session carries (nothing: none).
pid_t IniciaJanelaReservada(int n, const RetanguloTwips& r, const std::optional<RetanguloTwips>& sobre,
                            bool comTela) {
  const std::string chave = GravaMontaJN(sobre, n);
  if (chave.empty()) return 0;
  if (comTela) {
    // Both entries are written before the process starts, so its progress cannot be overwritten by
    // the initial "0".
    GravaConfig(kAplicacao, kSecaoTelaAbre, chave, chave);
    GravaConfig(kAplicacao, kSecaoTelaAbrePerc, chave, "0");
    MostraTela(n, chave, r);
  }
  const pid_t pid = AbreInstancia(ArgumentoJanela(n, chave), n);
  if (pid == 0) {
    // No process will ever take the session: it must not stay in the store.
    TomaEntrega(chave);
    if (comTela) {
      ApagaConfig(kAplicacao, kSecaoTelaAbre, chave);
      ApagaConfig(kAplicacao, kSecaoTelaAbrePerc, chave);
    }
  }
  return pid;
}

}  // namespace

bool GravaPedidoLugar(int n, const RetanguloTwips& retangulo) {
  return GravaConfig(kAplicacao, kSecaoRedim, std::to_string(n), TextoRetangulo(retangulo));
}

pid_t AbreNovaJanela(const Relogio& relogio, const GraficosDoProcesso& graficos, int n, int32_t topo, int32_t esquerda, int32_t altura, int32_t largura, bool comTela) {
  if (!ReservaJanela(relogio, n)) return 0;
  const RetanguloTwips r{topo, esquerda, altura, largura};
  const bool semLugar = r == RetanguloTwips{};
  return IniciaJanelaReservada(n, r, semLugar ? RetanguloJanela1(graficos) : std::optional<RetanguloTwips>(r), comTela);
}

int NovaJanelaGrafico(const Relogio& relogio, const std::optional<RetanguloTwips>& janela1) {
  const int n = ReservaNumeroJanela(relogio, 2);
  if (n == 0) return 0;
  // With comTela false the empty rectangle is not used; the session carries janela1 instead.
  return IniciaJanelaReservada(n, RetanguloTwips{}, janela1, false) > 0 ? n : 0;
}

ConfigJanelas LeConfigJanelas(std::string_view texto) {
  // Without this, a window of the previous set would survive: after 1, 2 and 3, a text naming 1
  // and 2 would still reopen 3.
  ApagaConfig(kAplicacao, kSecaoGrafAbertConfig);
  ConfigJanelas config = LeTextoConfigJanelas(texto);
  for (const ItemConfigJanela& item : config.itens)
    GravaConfig(kAplicacao, kSecaoGrafAbertConfig, std::to_string(item.janela),
                item.retangulo ? TextoRetangulo(*item.retangulo) : std::string());
  return config;
}

bool ReabreJanelas(const Relogio& relogio, const GraficosDoProcesso& graficos) {
  // The set is also written by window 1's unload and the second stage of the
  // start, so it is checked here as a file would be.
  std::vector<std::pair<int, std::string>> janelas;
  for (const auto& [chave, valor] : ListaConfig(kAplicacao, kSecaoGrafAbertConfig)) {
    auto n = LeInteiro(chave);
    if (n && *n >= 1 && *n <= kMaiorJanelaConfig) janelas.emplace_back(static_cast<int>(*n), valor);
  }
  if (janelas.empty()) return false;
  // Keys are text, where "10" sorts before "2"; as numbers, 2 comes first.
  std::sort(janelas.begin(), janelas.end());
  for (const auto& [n, valor] : janelas) {
    const auto r = LeTextoRetangulo(valor);
    // A window skipped here still belongs to the set and counts in the result below.
    if (!r) continue;
    if (n == 1 || JanelaViva(n))
      GravaPedidoLugar(n, *r);
    else
      AbreNovaJanela(relogio, graficos, n, r->topo, r->esquerda, r->altura, r->largura, true);
  }
  // Numbers start at 1, so a highest of 1 means window 1 alone; a set of 1 and 3 gives false.
  return janelas.back().first == 1;
}

std::optional<ReaberturaJanelas> ReabreUltimaConfigJanelas(const Relogio& relogio, const GraficosDoProcesso& graficos) {
  const std::string texto = LeConfig(kAplicacao, kSecaoTempJanLayout, kChaveJanelas);
  if (texto.empty()) return std::nullopt;
  ReaberturaJanelas r;
  r.config = LeConfigJanelas(texto);
  r.max1ok = ReabreJanelas(relogio, graficos);
  return r;
}

ReaberturaJanelas ReabreArquivoConfigJanelas(const Relogio& relogio, const GraficosDoProcesso& graficos,
                                             const std::string& caminho) {
  ReaberturaJanelas r;
  // An empty path reads as empty text, which clears the set, so ReabreJanelas finds nothing and
  // max1ok is false.
  r.config = LeConfigJanelas(caminho.empty() ? std::string() : LeTexto(caminho));
  r.max1ok = ReabreJanelas(relogio, graficos);
  return r;
}

}  // namespace qv
