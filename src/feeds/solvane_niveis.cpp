/*
 * Builds the day page's address and start stamp, and passes the page's answers through a hold and
 * a commit. RespostaSolvane converts a non-blank answer and keeps it in the caller's
 * EstadoSolvane; a later blank answer makes it append the held text through
 * AcrescentaLinhaTravada. Nothing is kept here between calls, so the same state object must be
 * passed each time.
 */
#include "feeds/solvane_niveis.h"

#include "platform/codec_ansi.h"
#include "platform/textos.h"
#include "strategy/window/listas_ativos.h"  // CodigoContratoValido

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace qv {

std::string CarimboSolvane(const DataHora& t) {
  // Rounding does not carry into the date: 23:59:59.600 gives 86400 under the same day.
  const long segundos = std::lround(t.hora * 3600 + t.minuto * 60 + t.segundo + t.milissegundo / 1000.0);
  char d[40];
  std::snprintf(d, sizeof d, "%04d%02d%02d%012ld", t.ano, t.mes, t.dia, segundos);
  return d;
}

bool JanelaSolvanePassou(std::string_view inicio, const DataHora& agora) {
  const std::string atual = CarimboSolvane(agora);
  // The length and digit checks also guarantee that the substrings and stoll below have valid
  // input.
  if (inicio.size() != atual.size() || !SoDigitos(inicio)) return true;
  // Equal widths make text order the same as date order. A start stamp dated after today gives
  // false.
  if (atual.substr(0, 8) != inicio.substr(0, 8)) return atual.substr(0, 8) > inicio.substr(0, 8);
  return std::stoll(atual.substr(8)) - std::stoll(std::string(inicio.substr(8))) > 600;
}

std::string UrlSolvane(std::string_view host, std::string_view token, std::string_view versao) {
  return "http://" + std::string(host) + "/login/solvane.asp?T=" + std::string(token) + "&V=" + std::string(versao) +
         "&G=1";
}

// The order matters: "a-b_c" becomes "a-b|c" and then "a_b|c", while the reverse order would merge
// both marks into "|".
std::string ConverteDadosSolvane(std::string_view r) { return Substitui(Substitui(r, "_", "|"), "-", "_"); }

bool AcrescentaLinhaTravada(const std::string& caminho, std::string_view linha) {
  const int fd = ::open(caminho.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The lock is advisory, so it only holds back writers that also call flock. O_APPEND places the
  // line at the end as it stands when the wait is over.
  bool ok = ::flock(fd, LOCK_EX) == 0;
  if (ok) {
    const std::string bytes = TextoParaAnsi(linha) + "\r\n";
    ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::flock(fd, LOCK_UN);
  }
  // close comes first in the expression so that the descriptor is released even when ok is already
  // false.
  return ::close(fd) == 0 && ok;
}

FimRespostaSolvane RespostaSolvane(EstadoSolvane& e, std::string_view resposta, const std::string& pastaDados) {
  static constexpr std::string_view kMarca = "@ZUZ@";
  const size_t p = resposta.find(kMarca);
  if (p == std::string_view::npos) return FimRespostaSolvane::SemMarca;
  const std::string_view r = resposta.substr(p + kMarca.size());
  if (!AparaEspacos(r).empty()) {
    e.DadosSolvane = ConverteDadosSolvane(r);
    return FimRespostaSolvane::Dados;
  }
  FimRespostaSolvane fim = FimRespostaSolvane::NadaAGravar;
  if (!e.DadosSolvane.empty() && !e.SufixoSolvane.empty()) {
    if (!e.TextoSolvane.empty()) e.TextoSolvane += e.DadosSolvane;
    // A code that cannot name a file in dados/ is never made a path.
    fim = CodigoContratoValido(e.SufixoSolvane) &&
                  AcrescentaLinhaTravada(pastaDados + "/" + e.SufixoSolvane + ".slv", e.DadosSolvane)
              ? FimRespostaSolvane::Gravado
              : FimRespostaSolvane::FalhaArquivo;
  }
  // A failed file write also drops the held data, so a second blank answer returns NadaAGravar and
  // does not append the line again.
  e.DadosSolvane.clear();
  return fim;
}

}  // namespace qv
