/*
 * Plays a sound given by name through an outside player program, and creates the buy sound's file
 * when it is absent. TocaSom tries the cases in order: the name "Compra", an audio file, a web
 * address for the browser, and last a refusal with a message. The player is chosen first, since
 * its abilities decide which extensions count as audio.
 */
#include "common/som.h"

#include "common/arquivo_texto.h"
#include "common/consulta_grafico.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/execucao.h"
#include "platform/textos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <system_error>
#include <vector>

namespace qv {
namespace {

struct Tocador {
  std::string programa;                // empty: no player
  std::vector<std::string> opcoes;     // before the file
  bool leCompactados = false;          // reads ogg, flac and mp3 as well as wave
};

std::string Base(const std::string& caminho) {
  size_t barra = caminho.rfind('/');
  return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// pw-play and paplay read through libsndfile (wave, ogg, flac, mp3); aplay
// plays wave files only.
Tocador EscolheTocador() {
  const char* escolhido = std::getenv("QUORVEX_TOCADOR");
  // A player set in the environment goes before the search and gets no options. Its file name
  // alone decides what it reads: a path ending in "/paplay" is given compressed files, an unknown
  // player only wave.
  if (escolhido && *escolhido) {
    const std::string base = Base(escolhido);
    return {escolhido, {}, base == "pw-play" || base == "paplay"};
  }
  for (const char* nome : {"pw-play", "paplay"}) {
    std::string caminho = ProcuraNoPath(nome);
    if (!caminho.empty()) return {caminho, {}, true};
  }
  std::string aplay = ProcuraNoPath("aplay");
  if (!aplay.empty()) return {aplay, {"-q"}, false};
  return {};
}

// `fim` must be in lower case already, as only the text is lowered.
bool TerminaCom(std::string_view texto, std::string_view fim) {
  return texto.size() >= fim.size() && MinusculasAscii(texto.substr(texto.size() - fim.size())) == fim;
}

bool ArquivoDeAudio(std::string_view nome, const Tocador& tocador) {
  if (TerminaCom(nome, ".wav")) return true;
  // With a wave-only player, "a.mp3" is not audio and goes on to the later cases of TocaSom.
  if (!tocador.leCompactados) return false;
  constexpr std::string_view kCompactados[] = {".ogg", ".oga", ".flac", ".mp3"};
  return std::any_of(std::begin(kCompactados), std::end(kCompactados),
                     [&](std::string_view ext) { return TerminaCom(nome, ext); });
}

bool EnderecoWeb(std::string_view nome) {
  for (std::string_view prefixo : {"http://", "https://"})
    if (nome.size() > prefixo.size() && MinusculasAscii(nome.substr(0, prefixo.size())) == prefixo)
      return true;
  return false;
}

// A sound named without a folder lives in the program folder, where the
// program ran from on the system it replaces.
std::string CaminhoDoSom(std::string_view nome) {
  if (nome.starts_with('/')) return std::string(nome);
  return CaminhoPrograma(std::string(nome));
}

// Looks in the settings for the study of each visible panel: in window process 2 the key is "2-1",
// under sections "P2(0)" to "P2(2)". A hidden panel's stored study does not count.
bool EstudoDoSinalNaTela(GraficoConsultado& janela1) {
  const std::string janela = std::to_string(SessaoAtual().NumJanela) + "-1";
  for (int painel = 0; painel <= 2; ++painel) {
    if (!janela1.PainelVisivel(painel)) continue;
    const std::string secao = "P2(" + std::to_string(painel) + ")";
    if (LeConfig(kAplicacao, secao, janela).starts_with(". Varelux")) return true;
  }
  return false;
}

// Writes the low byte first, as RIFF wants, on any host: 22050 (0x5622) in 4 bytes is 22 56 00 00.
void GravaLE(std::string& destino, uint32_t valor, int bytes) {
  for (int i = 0; i < bytes; ++i) destino.push_back(static_cast<char>((valor >> (8 * i)) & 0xFF));
}

bool TocaArquivo(const std::string& caminho, const Tocador& tocador) {
  std::error_code ec;
  if (tocador.programa.empty() || !std::filesystem::is_regular_file(caminho, ec)) return false;
  // Absolute, so a name starting with "-" is never read as a player option.
  const std::string absoluto = std::filesystem::absolute(caminho, ec).string();
  if (ec) return false;
  std::vector<std::string> args = tocador.opcoes;
  args.push_back(absoluto);
  // True means the player was started; the end of the sound is not waited for.
  return IniciaPrograma(tocador.programa, args) != 0;
}

}  // namespace

std::string GeraWavCompra() {
  constexpr uint32_t kTaxa = 22050;
  constexpr double kAmplitude = 0.4 * 32767;
  constexpr double kRampa = 0.005;  // s of fade at each end of a tone: no clicks
  struct Trecho {
    double hertz;  // 0: silence
    double segundos;
  };
  constexpr Trecho kTrechos[] = {{880.0, 0.12}, {0.0, 0.05}, {1320.0, 0.18}};

  std::string amostras;
  for (const Trecho& t : kTrechos) {
    // The fraction is dropped: the silence of 0.05 s is 1102 samples, not 1102.5.
    const auto n = static_cast<uint32_t>(t.segundos * kTaxa);
    for (uint32_t i = 0; i < n; ++i) {
      double valor = 0;
      if (t.hertz > 0) {
        const double s = static_cast<double>(i) / kTaxa;
        // Rises from 0 to 1 over the first 5 ms and falls back over the last 5; at 2.5 ms it is
        // 0.5.
        const double envelope = std::min({1.0, s / kRampa, (t.segundos - s) / kRampa});
        valor = kAmplitude * envelope * std::sin(2 * std::numbers::pi * t.hertz * s);
      }
      // The cast through int16_t keeps the two's complement pattern of a negative sample: -2
      // becomes 0xFFFE, written FE FF. The amplitude stays below the 16-bit limit, so nothing
      // wraps.
      GravaLE(amostras, static_cast<uint16_t>(static_cast<int16_t>(std::lround(valor))), 2);
    }
  }

  std::string wav = "RIFF";
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8
  // of the data chunk's header make 36, plus the samples.
  GravaLE(wav, static_cast<uint32_t>(36 + amostras.size()), 4);
  wav += "WAVEfmt ";
  GravaLE(wav, 16, 4);          // size of the format block
  GravaLE(wav, 1, 2);           // PCM
  GravaLE(wav, 1, 2);           // mono
  GravaLE(wav, kTaxa, 4);
  GravaLE(wav, kTaxa * 2, 4);   // bytes per second
  GravaLE(wav, 2, 2);           // bytes per frame
  GravaLE(wav, 16, 2);          // bits per sample
  wav += "data";
  GravaLE(wav, static_cast<uint32_t>(amostras.size()), 4);
  return wav + amostras;
}

std::string CaminhoSomCompra() {
  const std::string caminho = CaminhoPrograma("Sons\\compra.wav");
  std::error_code ec;
  // An existing file is used as it is, whatever sound it holds; only an absent one is generated.
  if (std::filesystem::is_regular_file(caminho, ec)) return caminho;
  std::filesystem::create_directories(std::filesystem::path(caminho).parent_path(), ec);
  // The error code is tested, not the result of create_directories, which is also false when the
  // folder was already there.
  if (ec || !GravaArquivoBytes(caminho, GeraWavCompra())) return {};
  return caminho;
}

SomTocado TocaSom(std::string_view nome, GraficoConsultado& janela1) {
  if (nome.empty()) return {};
  const Tocador tocador = EscolheTocador();
  // Compared with case, so "compra" is not the buy sound and goes on to the cases below.
  if (nome == "Compra") {
    const std::string compra = CaminhoSomCompra();
    if (compra.empty() || !TocaArquivo(compra, tocador)) return {};
    return {ResultadoSom::Tocado, {}};
  }
  if (ArquivoDeAudio(nome, tocador)) {
    if (!TocaArquivo(CaminhoDoSom(nome), tocador)) return {};
    return {ResultadoSom::Tocado, {}};
  }
  // Placed after the audio cases on purpose of order: a signal study on screen holds back the
  // browser and the refusal message, but not "Compra" or an audio file.
  if (EstudoDoSinalNaTela(janela1)) return {};
  if (EnderecoWeb(nome)) {
    if (!ExecutaShell(nome, "Open", "0", 1)) return {};
    return {ResultadoSom::AbertoNoNavegador, {}};
  }
  return {ResultadoSom::Recusado, "Som não reconhecido: " + std::string(nome)};
}

}  // namespace qv
