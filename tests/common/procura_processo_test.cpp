#include "common/procura_processo.h"
#include "platform/execucao.h"
#include "platform/processos.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <unistd.h>

QV_PROCESSO_FILHO(dorme_processo) {
  for (int i = 0; i < 300; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return 0;
}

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

// A name no other test of the user runs under at the same time.
std::string NomeUnico(const char* prefixo) {
  return prefixo + std::to_string(::getpid()) + ".exe";
}

std::string Maiusculas(std::string texto) {
  for (char& c : texto) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return texto;
}

TEST(ProcuraProcesso, DuasCopiasContadasAchadasEFechadas) {
  teste::PastaTemporaria pasta;
  const std::string nome = NomeUnico("qvp");
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  const pid_t a = IniciaPrograma(exe, {"--quorvex-filho=dorme_processo"}, "", nome);
  const pid_t b = IniciaPrograma(exe, {"--quorvex-filho=dorme_processo"}, "", nome);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  ASSERT_TRUE(EsperaAte([&] { return ContaProcessos(nome) == 2; }));

  // The first in the snapshot, which runs in pid order.
  EXPECT_EQ(ProcuraProcesso(nome), std::min(a, b));
  EXPECT_EQ(ContaProcessos(Maiusculas(nome)), 2);
  // Part of a name matches; a longer name does not.
  EXPECT_EQ(ProcuraProcesso(nome.substr(1, nome.size() - 2)), std::min(a, b));
  EXPECT_EQ(ContaProcessos("x" + nome), 0);

  FechaPrograma(nome);
  EXPECT_EQ(ContaProcessos(nome), 0);
  EXPECT_EQ(ProcuraProcesso(nome), 0);
  EXPECT_FALSE(ProcessoExiste(a));
  EXPECT_FALSE(ProcessoExiste(b));
  // Nothing left: returns at once.
  FechaPrograma(nome);
  FechaFeeder();
}

TEST(ProcuraProcesso, ExatoSoPeloNomeInteiro) {
  teste::PastaTemporaria pasta;
  const std::string nome = NomeUnico("qvx");
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  const pid_t p = IniciaPrograma(exe, {"--quorvex-filho=dorme_processo"}, "", "v" + nome);
  ASSERT_GT(p, 0);
  ASSERT_TRUE(EsperaAte([&] { return ProcuraProcessoExato("v" + nome) == p; }));
  EXPECT_EQ(ProcuraProcessoExato(Maiusculas("v" + nome)), p);
  EXPECT_EQ(ProcuraProcesso(nome), p) << "contained";
  EXPECT_EQ(ProcuraProcessoExato(nome), 0) << "but not the same name";
  EXPECT_EQ(ProcuraProcessoExato(""), 0);
  FechaProcesso(p);
}

TEST(ProcuraProcesso, FechaProcessoSoFechaOutroProcessoReal) {
  EXPECT_FALSE(FechaProcesso(0));
  EXPECT_FALSE(FechaProcesso(-1));
  EXPECT_FALSE(FechaProcesso(::getpid()));
}

// A matching process that cannot be ended must not keep FechaPrograma
// looking it up for ever. This process itself is one: name it uniquely.
TEST(ProcuraProcesso, FechaProgramaParaQuandoNaoConsegueFechar) {
  std::string antigo = teste::LeArquivo("/proc/self/comm");
  if (!antigo.empty() && antigo.back() == '\n') antigo.pop_back();
  const std::string nome = NomeUnico("qvs");
  ASSERT_TRUE(DefineNomeProcesso(nome));
  EXPECT_EQ(ProcuraProcesso(nome), ::getpid());
  FechaPrograma(nome);
  EXPECT_EQ(ContaProcessos(nome), 1);
  DefineNomeProcesso(antigo);
}

}  // namespace
}  // namespace qv
