// The beta build from the Help menu: started only when it matches the digest
// the service publishes beside it.
#include "menus/comandos_paginas.h"

#include "common/sessao.h"
#include "common/sha256.h"
#include "support/pasta_temporaria.h"
#include "platform/caminhos.h"
#include "servidor_web/servidor_web_teste.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace qv {
namespace {

using teste::RespostaRoteiro;

class VersaoBeta : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual().SiteServico = servidor.Base();
    marca = pasta.Arquivo("beta-iniciada");
    programa = "#!/bin/sh\ntouch '" + marca + "'\n";
  }
  void TearDown() override { SessaoAtual().SiteServico.clear(); }

  bool Iniciou() {
    for (int i = 0; i < 100; ++i) {
      if (std::filesystem::exists(marca)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste servidor;
  std::string marca, programa;
};

TEST_F(VersaoBeta, SoIniciaOQueConfereComODigestPublicado) {
  const std::string arquivo = CaminhoPrograma("BorvelBeta.exe");
  RespostaRoteiro exe;
  exe.corpo = programa;
  servidor.Responde("/v5/BorvelBeta.exe", exe);
  RespostaRoteiro outro;
  outro.corpo = CalculaSHA256("outro programa") + "  BorvelBeta.exe\n";
  servidor.Responde("/v5/BorvelBeta.exe.sha256", outro);
  teste::GravaArquivo(arquivo, "antiga");
  EXPECT_EQ(InstalaVersaoBeta(), FimVersaoBeta::DigestInvalido);
  EXPECT_FALSE(std::filesystem::exists(arquivo));  // neither the old copy nor the refused one

  RespostaRoteiro certo;
  certo.corpo = CalculaSHA256(programa) + "  BorvelBeta.exe\n";
  servidor.Responde("/v5/BorvelBeta.exe.sha256", certo);
  EXPECT_EQ(InstalaVersaoBeta(), FimVersaoBeta::Iniciada);
  EXPECT_TRUE(Iniciou());
}

TEST_F(VersaoBeta, SemDigestOuSemArquivoNadaFica) {
  RespostaRoteiro exe;
  exe.corpo = programa;
  servidor.Responde("/v5/BorvelBeta.exe", exe);
  EXPECT_EQ(InstalaVersaoBeta(), FimVersaoBeta::DigestInvalido);  // no ".sha256" published
  servidor.Responde("/v5/BorvelBeta.exe", RespostaRoteiro{404});
  EXPECT_EQ(InstalaVersaoBeta(), FimVersaoBeta::SemDownload);
  EXPECT_FALSE(std::filesystem::exists(CaminhoPrograma("BorvelBeta.exe")));
  EXPECT_FALSE(std::filesystem::exists(marca));
}

}  // namespace
}  // namespace qv
