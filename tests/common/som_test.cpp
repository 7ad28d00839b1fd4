#include "common/grafico_consultado_falso.h"
#include "common/som.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace qv {
namespace {

bool EsperaAte(const std::function<bool()>& condicao, int ms = 10000) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!condicao()) {
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

uint32_t LeLE(const std::string& bytes, size_t pos, int tamanho) {
  uint32_t v = 0;
  for (int i = tamanho - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes.at(pos + i));
  return v;
}

// Stand-in player and browser opener that write each argument they get as a
// line of a file, and point the program at them for the test's life.
class SomFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    tocados_ = pasta_.Arquivo("tocados");
    abertos_ = pasta_.Arquivo("abertos");
    tocador_ = GravaGravador("tocador.sh", tocados_);
    setenv("QUORVEX_TOCADOR", tocador_.c_str(), 1);
    const std::string abridor = GravaGravador("abridor.sh", abertos_);
    setenv("QUORVEX_XDG_OPEN", abridor.c_str(), 1);
    std::filesystem::create_directories(pasta_.PastaPrograma());
  }
  void TearDown() override {
    unsetenv("QUORVEX_TOCADOR");
    unsetenv("QUORVEX_XDG_OPEN");
  }

  std::string GravaGravador(const std::string& nome, const std::string& saida) {
    const std::string caminho = pasta_.Arquivo(nome);
    teste::GravaArquivo(caminho, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + saida + "'\n");
    ::chmod(caminho.c_str(), 0755);
    return caminho;
  }

  // The lines of a record once it holds n of them (what it holds otherwise).
  std::vector<std::string> Linhas(const std::string& arquivo, size_t n) {
    std::vector<std::string> linhas;
    EsperaAte([&] {
      linhas.clear();
      std::istringstream in(std::filesystem::exists(arquivo) ? teste::LeArquivo(arquivo) : "");
      for (std::string l; std::getline(in, l);) linhas.push_back(l);
      return linhas.size() >= n;
    });
    return linhas;
  }

  teste::PastaTemporaria pasta_;
  std::string tocados_, abertos_, tocador_;
  teste::GraficoConsultadoFalso semPaineis_;  // chart window 1 with no pane on screen
};

TEST_F(SomFixture, CompraTocaOWavGeradoPeloPrograma) {
  const SomTocado r = TocaSom("Compra", semPaineis_);
  EXPECT_EQ(r.resultado, ResultadoSom::Tocado);
  const std::string compra = pasta_.PastaPrograma() + "/Sons/compra.wav";
  EXPECT_EQ(Linhas(tocados_, 1), std::vector<std::string>{compra});

  // A PCM wave file a player accepts: sizes that agree, a short sound.
  const std::string wav = teste::LeArquivo(compra);
  EXPECT_EQ(wav, GeraWavCompra());
  ASSERT_GT(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(LeLE(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(LeLE(wav, 20, 2), 1u);  // PCM
  const uint32_t bytesPorSegundo = LeLE(wav, 28, 4);
  EXPECT_EQ(bytesPorSegundo, LeLE(wav, 24, 4) * LeLE(wav, 32, 2));
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(LeLE(wav, 40, 4), wav.size() - 44);
  const double segundos = static_cast<double>(wav.size() - 44) / bytesPorSegundo;
  EXPECT_GT(segundos, 0.1);
  EXPECT_LT(segundos, 1.0);

  // Exact name only: "compra" is just a name that is no sound.
  EXPECT_EQ(TocaSom("compra", semPaineis_).resultado, ResultadoSom::Recusado);
}

TEST_F(SomFixture, SoArquivoDeAudioTocaEORestoERecusado) {
  const std::string absoluto = pasta_.Arquivo("Alerta.Wav");
  teste::GravaArquivo(absoluto, GeraWavCompra());
  teste::GravaArquivo(pasta_.PastaPrograma() + "/ALARME.WAV", GeraWavCompra());
  teste::GravaArquivo(pasta_.PastaPrograma() + "/musica.ogg", "OggS");

  // Names from other people's files that must never be opened or run.
  for (const char* nome : {"programa.sh", "/usr/bin/xterm", "atalho.desktop", "documento.pdf",
                           "C:\\Windows\\notepad.exe", "file:///etc/passwd", "musica.ogg"}) {
    const SomTocado r = TocaSom(nome, semPaineis_);
    EXPECT_EQ(r.resultado, ResultadoSom::Recusado) << nome;
    EXPECT_EQ(r.aviso, std::string("Som não reconhecido: ") + nome);
  }
  EXPECT_EQ(TocaSom("", semPaineis_).resultado, ResultadoSom::Nada);
  // A wave file that is not there stays silent.
  EXPECT_EQ(TocaSom("falta.wav", semPaineis_).resultado, ResultadoSom::Nada);

  EXPECT_EQ(TocaSom("ALARME.WAV", semPaineis_).resultado, ResultadoSom::Tocado);
  EXPECT_EQ(TocaSom(absoluto, semPaineis_).resultado, ResultadoSom::Tocado);
  const auto linhas = Linhas(tocados_, 2);
  EXPECT_EQ(std::set<std::string>(linhas.begin(), linhas.end()),
            (std::set<std::string>{pasta_.PastaPrograma() + "/ALARME.WAV", absoluto}));
  EXPECT_FALSE(std::filesystem::exists(abertos_));

  // A player that reads compressed audio plays the ogg file too.
  const std::string paplay = pasta_.Arquivo("bin/paplay");
  std::filesystem::create_directories(pasta_.Arquivo("bin"));
  std::filesystem::copy_file(tocador_, paplay);
  setenv("QUORVEX_TOCADOR", paplay.c_str(), 1);
  EXPECT_EQ(TocaSom("musica.ogg", semPaineis_).resultado, ResultadoSom::Tocado);
  EXPECT_EQ(Linhas(tocados_, 3).size(), 3u);
}

TEST_F(SomFixture, EnderecoWebAbreNoNavegadorSalvoEstudoDoSinalNaTela) {
  // The pane study texts of chart window 1 of window process 1.
  GravaConfig("Quorvex", "P2(0)", "1-1", ". Varelux Fluxo");
  GravaConfig("Quorvex", "P2(1)", "1-1", "IFR");
  GravaConfig("Quorvex", "P2(2)", "1-1", ". Varelux Sinal");
  struct Caso {
    std::set<int> visiveis;
    bool abre;
  } casos[] = {
      {{}, true},      // no pane shown
      {{1}, true},     // shown, but another study
      {{1, 2}, false}, // the signal product on screen
      {{0}, false},
  };
  size_t esperados = 0;
  for (const auto& c : casos) {
    teste::GraficoConsultadoFalso paineis({}, c.visiveis);
    const SomTocado r = TocaSom("HTTPS://exemplo.com.br/alerta?x=1", paineis);
    EXPECT_EQ(r.resultado, c.abre ? ResultadoSom::AbertoNoNavegador : ResultadoSom::Nada);
    EXPECT_TRUE(r.aviso.empty());
    if (c.abre) ++esperados;
  }
  EXPECT_EQ(TocaSom("http://127.0.0.1/som", semPaineis_).resultado, ResultadoSom::AbertoNoNavegador);
  const auto linhas = Linhas(abertos_, esperados + 1);
  EXPECT_EQ(linhas.size(), esperados + 1);
  std::multiset<std::string> abertos(linhas.begin(), linhas.end());
  EXPECT_EQ(abertos.count("HTTPS://exemplo.com.br/alerta?x=1"), esperados);
  EXPECT_EQ(abertos.count("http://127.0.0.1/som"), 1u);
}

}  // namespace
}  // namespace qv
