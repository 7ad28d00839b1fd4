/*
 * Writes, deletes and reads back the simulator's trade list. GravaSinalMLP takes lines one at a
 * time and carries its verdict on a trade from the entry line to the following ones in
 * UltRegistroMLP, so a trade's lines must arrive together, entry first. LeOperacaoMLP later finds
 * one trade by its entry stamp and collects its bars, relying on the "_", "[", "]", "Ma", "Mi" and
 * "#" marks that LinhaMLP puts in.
 */
#include "strategy/lista_mlp.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/numeros.h"
#include "strategy/backtest/janela_contrato.h"

namespace qv {

namespace {

bool Comeca(std::string_view t, std::string_view p) { return t.substr(0, p.size()) == p; }

}  // namespace

std::string ArquivoMLP(int janela) { return PastaPrograma() + "/dados/MLP." + std::to_string(janela) + ".dat"; }

bool DentroDoContratoMLP(std::string_view titulo, std::string_view amd) {
  // Only the index and dollar contracts have a window; the continuous
  // series ("...FUT") has none.
  const bool futuro = Comeca(titulo, "WIN") || Comeca(titulo, "IND") || Comeca(titulo, "WDO") || Comeca(titulo, "DOL");
  // The prefix test comes first and guarantees three characters, so substr(3, 3) cannot throw.
  // "WINFUT (BMF)" passes on any day.
  if (!futuro || titulo.find("(BMF)") == std::string_view::npos || titulo.substr(3, 3) == "FUT") return true;
  return JanelaDoContrato(titulo).Contem(amd);
}

bool GravaSinalMLP(std::string_view linha, std::string_view ListaBusca, std::string_view titulo,
                   EstadoListaMLP& estado, const std::string& arquivo) {
  if (!Comeca(ListaBusca, "OK.")) return false;
  // Three characters of marker plus eight of date; a shorter line has no whole date to compare.
  if (linha.size() < 11) return false;
  const std::string data(linha.substr(3, 8));
  if (!DentroDoContratoMLP(titulo, data)) return false;
  std::error_code erro;
  const std::filesystem::path pasta = std::filesystem::path(arquivo).parent_path();
  if (!pasta.empty()) std::filesystem::create_directories(pasta, erro);
  std::string& U = estado.UltRegistroMLP;
  const bool entrada = Comeca(linha, "_E(");
  // Runs at most twice. With U = "20240110", an entry of 20240108 makes it "S20240110" and is
  // dropped, as are the lines after it; the next entry removes the "S" and is compared with
  // 20240110 again. An equal date passes, and so does the first line, since nothing sorts before
  // an empty U.
  for (;;) {
    const bool rejeitando = !U.empty() && U[0] == 'S';
    if (!rejeitando && data < U && entrada) {
      U = "S" + U;
      return false;
    }
    if (rejeitando && entrada) {
      U.erase(0, 1);
      continue;
    }
    if (rejeitando) return false;
    break;
  }
  std::ofstream f(arquivo, std::ios::binary | std::ios::app);
  if (!f) return false;
  f << TextoParaAnsi(linha) << "\r\n";
  // Buffered text may fail only when flushed, so the stream is closed before it is tested, and U
  // moves on only after a good write.
  f.close();
  if (!f) return false;
  U = data;
  return true;
}

void ApagaSinalMLP(EstadoListaMLP& estado, const std::string& arquivo) {
  estado.TextoMLP.clear();
  std::error_code erro;
  std::filesystem::remove(arquivo, erro);
}

void ApagaSinalMLPNaPintura(EstadoListaMLP& estado, const std::string& arquivo) {
  if (!estado.guardadaPelaBusca) ApagaSinalMLP(estado, arquivo);
}

// ('E', "202401101030", 57, 120, 118, false) gives "_E(202401101030)[57]Ma120Mi118".
std::string LinhaMLP(char marcador, std::string_view carimbo, int barraEntrada, double maxima, double minima,
                     bool saida) {
  std::string l = "_";
  l += marcador;
  l += '(';
  l += carimbo;
  l += ")[" + std::to_string(barraEntrada) + "]Ma" + TextoNumero(maxima) + "Mi" + TextoNumero(minima);
  if (saida) l += '#';
  return l;
}

LeituraOperacaoMLP LeOperacaoMLP(std::string_view texto, std::string_view carimbo) {
  LeituraOperacaoMLP r;
  const std::string marca = "_E(" + std::string(carimbo) + ")";
  const size_t p = texto.find(marca);
  if (p == std::string_view::npos) {
    r.erro = texto.size();
    return r;
  }
  const size_t fim = texto.find('#', p);
  // Starts after the "_" of the entry mark, so the first piece cut at "_" is the entry line and
  // not an empty one. The "#" itself stays out.
  const std::string_view trecho = texto.substr(p + 1, fim == std::string_view::npos ? std::string_view::npos : fim - p - 1);
  OperacaoMLP op;
  size_t inicio = 0;
  bool primeira = true;
  while (inicio <= trecho.size()) {
    const size_t corte = trecho.find('_', inicio);
    const std::string_view peca = trecho.substr(inicio, corte == std::string_view::npos ? std::string_view::npos : corte - inicio);
    // Offsets in `erro` count from the start of `texto`: with p = 100, a piece at inicio 30 begins
    // at 131.
    const size_t onde = p + 1 + inicio;
    const size_t a = peca.find('['), b = peca.find(']'), ma = peca.find("Ma"), mi = peca.find("Mi");
    if (a == std::string_view::npos || b == std::string_view::npos || b < a || ma == std::string_view::npos ||
        mi == std::string_view::npos || mi < ma) {
      r.erro = onde;
      return r;
    }
    const std::optional<double> barra = LeNumero(peca.substr(a + 1, b - a - 1));
    const std::optional<double> alta = LeNumero(peca.substr(ma + 2, mi - ma - 2));
    const std::optional<double> baixa = LeNumero(peca.substr(mi + 2));
    // Range first: a bar number beyond int is no bar, and casting it would
    // be undefined.
    if (!barra || !(*barra >= INT_MIN && *barra <= INT_MAX) || *barra != std::trunc(*barra)) {
      r.erro = onde + a + 1;
      return r;
    }
    // Tested before the prices, so a bad price in the next trade does not spoil this one.
    if (!primeira && static_cast<int>(*barra) != op.barraEntrada) break;
    if (!alta || !baixa) {
      r.erro = onde + (alta ? mi + 2 : ma + 2);
      return r;
    }
    if (primeira) op.barraEntrada = static_cast<int>(*barra);
    primeira = false;
    op.maximas.push_back(*alta);
    op.minimas.push_back(*baixa);
    if (corte == std::string_view::npos) break;
    inicio = corte + 1;
  }
  r.operacao = std::move(op);
  return r;
}

}  // namespace qv
