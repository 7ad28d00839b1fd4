/*
 * Checks that a zip library that fails to load leaves its function table marked as not loaded and
 * its cause in the text passed along, and that the system's own library loads and really answers
 * calls.
 */
#include "platform/zip_dinamico.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(ZipDinamico, BibliotecaAusenteNaoCarregaEDizQual) {
  std::string falha;
  const FuncoesZip f = CarregaZip("libzip-que-nao-existe.so.9", falha);
  EXPECT_FALSE(f.carregada);
  EXPECT_EQ(f.open, nullptr);
  EXPECT_NE(falha.find("libzip-que-nao-existe.so.9"), std::string::npos) << falha;
  EXPECT_NE(falha.find("não pôde ser carregada"), std::string::npos) << falha;
}

TEST(ZipDinamico, BibliotecaSemAsFuncoesDizQualFalta) {
  // A real library that is not libzip: the first missing function is named.
  std::string falha;
  const FuncoesZip f = CarregaZip("libsqlite3.so.0", falha);
  EXPECT_FALSE(f.carregada);
  EXPECT_NE(falha.find("zip_open"), std::string::npos) << falha;
}

TEST(ZipDinamico, BibliotecaDoSistemaCarregaEAbreArquivos) {
  const FuncoesZip& f = Zip();
  ASSERT_TRUE(f.carregada) << FalhaZip();
  EXPECT_EQ(FalhaZip(), "");
  int codigo = 0;
  EXPECT_EQ(f.open("/nao/existe/arquivo.zip", ZIP_RDONLY, &codigo), nullptr);
  EXPECT_EQ(codigo, ZIP_ER_NOENT);
  // Each call hands out the same object, so a reference kept from an earlier call does not go
  // stale.
  EXPECT_EQ(&Zip(), &f);
}

}  // namespace
}  // namespace qv
