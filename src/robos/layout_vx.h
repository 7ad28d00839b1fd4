#pragma once
// The robot manager's layout files (".vxl"): the whole set-up of the
// window — the sixty robot rows with their hidden values, the ten stop
// groups, the stop shield, the Stats rule and the entry timer — as one
// text of "key=value" tokens, each closed by a no-break space (U+00A0)
// after a leading one, in Base64 over its Windows-1252 bytes with a CRLF
// after every 64 characters. Nothing else is in the file: no header, no
// version mark.
//
// Reading checks the whole file before anything changes: it returns the
// set-up or, for a damaged, truncated or hostile file, the first bad spot
// in words for the user. The window applies a set-up only once it was read
// whole, so a refused file leaves the manager as it was.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "robos/entradas_robos.h"
#include "robos/estado_robos.h"

namespace qv {

// Tokens of a file: 21 per robot row, 6 per group, 8 window-wide.
inline constexpr int kCamposRoboLayoutVX = 21;
inline constexpr int kCamposGrupoLayoutVX = 6;
inline constexpr int kCamposJanelaLayoutVX = 8;
inline constexpr int kCamposLayoutVX =
    kRobosVX * kCamposRoboLayoutVX + kGruposVX * kCamposGrupoLayoutVX + kCamposJanelaLayoutVX;  // 1328

// A layout file is a few tens of kilobytes; anything much larger is no
// layout and is not read into memory.
inline constexpr size_t kTamanhoMaximoArquivoLayoutVX = 1 << 20;

// One robot row as the file holds it: its existence, its three captions
// and its hidden values under the names the window gives them.
struct RoboLayoutVX {
  bool visivel = false;
  std::string lAtQt, lNome, l2N;
  std::string rEstudo, rNome, rAjusteE;
  int rZerar = 0, rIgnoraE = 0;
  std::string rAjusteS, rAjusteT, rTimer, rLimiteTimerS, rPapel, rQtde, rSG, rSGf, rSL, rSF, r16h, rStatus;
  friend bool operator==(const RoboLayoutVX&, const RoboLayoutVX&) = default;
};

struct GrupoLayoutVX {
  bool visivel = false;
  std::string l2Nome, l2Loss, l2Gain, fLoss, fGain;
  friend bool operator==(const GrupoLayoutVX&, const GrupoLayoutVX&) = default;
};

struct LayoutVX {
  std::array<RoboLayoutVX, kRobosVX> robos{};
  std::array<GrupoLayoutVX, kGruposVX> grupos{};
  bool chkEscudo = false;
  std::string txtEscudo = "0";
  std::string cboEscudo = "10%";
  bool chkEscudoM = false;
  int optStats = 0;                // 0, 1 or 2
  std::string tagTimerEnt = "0";   // the entry timer's switch, "1" on
  int cboTimerEnt = 0;             // 0 "Nenhum", 1..120 minutes, -1 nothing chosen
  std::string txtAjusteTimerEnt;
  friend bool operator==(const LayoutVX&, const LayoutVX&) = default;
};

// The set-up the manager holds now.
LayoutVX LayoutDoEstadoVX(const EstadoGerenciadorVX& e);

// The decoded token text (UTF-8 in memory, U+00A0 separators) and the
// file's bytes (its Base64).
std::string TextoLayoutVX(const LayoutVX& l);
std::string ArquivoLayoutVX(const LayoutVX& l);

// A file read: the set-up, or why not (the first bad spot, in Portuguese).
struct LeituraLayoutVX {
  std::optional<LayoutVX> layout;
  std::string erro;
};

// A value is taken only where the window's field checks would take it (the
// adjustments within the order guard's band, whatever the day's AjusteMax).
LeituraLayoutVX LeTextoLayoutVX(std::string_view texto);
LeituraLayoutVX LeArquivoLayoutVX(std::string_view bytes);

// "Abrir Layout" up to the set-up in the manager's tables, as its click
// runs it once the dialog gave the file: the file read (at most
// kTamanhoMaximoArquivoLayoutVX bytes) and checked whole, then put in the
// tables (AplicaLayoutVX) and each robot's day recovered from the settings
// store (RecuperaDiaRobosVX, for `dataHoje`). A file refused, or one that
// cannot be read, leaves the state untouched; the reading says why.
LeituraLayoutVX AbreArquivoLayoutVX(const std::string& caminho, EstadoGerenciadorVX& e, ConfigRobosVX& config,
                                    std::string_view dataHoje);

// "Zerar Layout" on the manager's state: every row and group hidden and
// emptied, the summaries at zero, the shield off, "Não usar Stats", the
// robots' order tracking of the day forgotten. The entry timer, the
// state label and the largest adjustment stay.
void ZeraLayoutVX(EstadoGerenciadorVX& e);

// Opening: the reset, then the set-up, then the summaries recounted. The
// manager's switch is not touched: an opened layout never runs by itself.
void AplicaLayoutVX(EstadoGerenciadorVX& e, const LayoutVX& l);

// The waiting time list's item as the state keeps it ("Nenhum", "5 Min",
// "" for nothing chosen) and its index.
int IndiceTimerEntVX(std::string_view item);
std::string ItemTimerEntVX(int indice);

}  // namespace qv
