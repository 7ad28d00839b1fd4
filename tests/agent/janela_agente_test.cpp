// The agent's notices as its small window shows them (no tray under the
// tests' display): balloons, tips and the window's title.
#include "agent/janela_agente.h"
#include "chart/legendas/planilha_link.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

class WebJanelaMuda : public WebAgente {
 public:
  std::optional<std::string> Pagina(const std::string&) override { return std::nullopt; }
  bool BaixaArquivo(const std::string&, const std::string&, bool) override { return false; }
};

TEST(JanelaAgente, AvisosEDicas) {
  teste::PastaTemporaria pasta;
  WebJanelaMuda web;
  RelogioSistema relogio;
  LinkPlanilhas planilhas;
  JanelaAgente janela(web, relogio, planilhas);
  auto* dica = janela.findChild<QLabel*>("lblDica");
  auto* aviso = janela.findChild<QLabel*>("lblAviso");
  ASSERT_TRUE(dica && aviso);

  janela.Aviso("Baixando e instalando novas atualizações.", kEstadoBaixando);
  EXPECT_EQ(janela.windowTitle().toStdString(), "Quorvex - Baixando e instalando novas atualizações.");
  EXPECT_EQ(dica->text().toStdString(), "Quorvex - Baixando e instalando novas atualizações.");
  EXPECT_EQ(aviso->text().toStdString(), "Baixando e instalando novas atualizações.");

  // "Nothing new" keeps the updated-until tip (no date known: an empty one).
  janela.Aviso("Sem novas atualizações.", kEstadoNormal);
  EXPECT_EQ(janela.windowTitle().toStdString(), "Quorvex - Sem novas atualizações.");
  EXPECT_EQ(dica->text().toStdString().rfind("Quorvex - atualizado até ", 0), 0u);

  // A tip is trimmed and cut to 127 characters; the title stays.
  janela.Dica("  " + std::string(130, 'a') + "  ", kEstadoFalha);
  EXPECT_EQ(dica->text().toStdString(), std::string(127, 'a'));
  EXPECT_EQ(janela.windowTitle().toStdString(), "Quorvex - Sem novas atualizações.");

  janela.AvisaAtualizado("03/01/2024");
  EXPECT_EQ(janela.windowTitle().toStdString(), "Quorvex - atualizado até 03/01/2024");
  EXPECT_EQ(aviso->text().toStdString(), "O Quorvex está atualizado até o dia 03/01/2024!");
}

TEST(JanelaAgente, SomDasNoticias) {
  teste::PastaTemporaria pasta;
  std::filesystem::create_directories(pasta.PastaPrograma());
  // A stand-in player that writes down what it was given.
  const std::string tocados = pasta.Arquivo("tocados"), tocador = pasta.Arquivo("tocador.sh");
  teste::GravaArquivo(tocador, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + tocados + "'\n");
  ::chmod(tocador.c_str(), 0755);
  setenv("QUORVEX_TOCADOR", tocador.c_str(), 1);
  const std::string proprio = pasta.Arquivo("meu.wav");
  teste::GravaArquivo(proprio, GeraWavCompra());
  struct {
    const char* som;
    std::string ajuste;  // BorvelAgt\Pref\SomCompra
    ResultadoSom resultado;
    std::string tocado;
  } casos[] = {{"Compra", "", ResultadoSom::Tocado, pasta.PastaPrograma() + "/Sons/compra.wav"},
               {"Compra", proprio, ResultadoSom::Tocado, proprio},
               // Only the exact word is the buy sound; "compra" is a file name.
               {"compra", proprio, ResultadoSom::Recusado, ""},
               {"falta.wav", "", ResultadoSom::Nada, ""},
               {"", "", ResultadoSom::Nada, ""}};
  for (const auto& c : casos) {
    ::unlink(tocados.c_str());
    GravaConfig("BorvelAgt", "Pref", "SomCompra", c.ajuste);
    EXPECT_EQ(TocaSomAgt(c.som).resultado, c.resultado) << c.som << " " << c.ajuste;
    if (c.tocado.empty()) continue;
    for (int i = 0; i < 500 && !std::filesystem::exists(tocados); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(teste::LeArquivo(tocados), c.tocado + "\n") << c.som << " " << c.ajuste;
  }
  unsetenv("QUORVEX_TOCADOR");
}

}  // namespace
}  // namespace qv
