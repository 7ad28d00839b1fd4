// Two chart windows in two processes drawing on one symbol at once: every
// object whose save returned true is in the store afterwards.
#include "drawing/lista_objetos.h"
#include "support/pasta_temporaria.h"
#include "support/processo_filho.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

namespace qv {
namespace {

constexpr int kObjetosPorJanela = 20;

// One window: each object drawn is saved the way the drawing commands do,
// over the lists as stored just before (args: symbol, window name, start
// signal file). Exit 0 when every save said it stored the object.
QV_PROCESSO_FILHO(janela_desenhando) {
  const std::string& simbolo = args.at(0);
  const std::string& nome = args.at(1);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(args.at(2))) {
    if (std::chrono::steady_clock::now() > limite) return 3;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const ListaObjeto listas[] = {ListaObjeto::Retas, ListaObjeto::Fibo, ListaObjeto::Texto};
  for (int i = 0; i < kObjetosPorJanela; ++i) {
    ListasObjetos l = ArmazemObjetos::Le(simbolo);
    ListasObjetos antes = l;
    AcrescentaObjeto(l, listas[i % 3], nome + "-" + std::to_string(i));
    if (!ArmazemObjetos::Salva(simbolo, l, antes)) return 2;
  }
  return 0;
}

std::set<std::string> Guardados(const std::string& simbolo) {
  std::set<std::string> s;
  const ListasObjetos l = ArmazemObjetos::Le(simbolo);
  for (const Lista* v : {&l.retas, &l.fibo, &l.texto})
    for (size_t i = 1; i < v->size(); ++i)
      if (!(*v)[i].empty()) s.insert((*v)[i]);
  return s;
}

TEST(ArmazemObjetos, DuasJanelasEmDoisProcessosNaoPerdemDesenhos) {
  teste::PastaTemporaria pasta;
  int perdidos = 0, rodadasComPerda = 0;
  for (int rodada = 0; rodada < 30; ++rodada) {
    const std::string simbolo = "PETR" + std::to_string(rodada);
    const std::string sinal = pasta.Arquivo("largada-" + std::to_string(rodada));
    const pid_t a = teste::IniciaFilho("janela_desenhando", {simbolo, "A", sinal});
    const pid_t b = teste::IniciaFilho("janela_desenhando", {simbolo, "B", sinal});
    teste::GravaArquivo(sinal, "");
    ASSERT_EQ(teste::EsperaFilho(a), 0) << "rodada " << rodada;
    ASSERT_EQ(teste::EsperaFilho(b), 0) << "rodada " << rodada;
    const std::set<std::string> guardados = Guardados(simbolo);
    int faltam = 0;
    for (const char* nome : {"A", "B"})
      for (int i = 0; i < kObjetosPorJanela; ++i)
        if (!guardados.count(std::string(nome) + "-" + std::to_string(i))) ++faltam;
    perdidos += faltam;
    if (faltam) ++rodadasComPerda;
    // Every object has its creation-order entry too.
    EXPECT_EQ(ArmazemObjetos::Le(simbolo).ult.size(), 1u + 2 * kObjetosPorJanela) << "rodada " << rodada;
  }
  EXPECT_EQ(perdidos, 0) << "perdidos em " << rodadasComPerda << " de 30 rodadas";
}

}  // namespace
}  // namespace qv
