#include "chart/carga/abre_consulta.h"
#include "chart/carga/carrega_papel.h"
#include "carga_teste.h"
#include "support/relogio_teste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace qv {
namespace {

using teste::AmbienteCarga;
using teste::DiaHistorico;
using teste::GeraHistorico;

// random() reads differently on every run: the same value twice means the
// second query took the rows run ahead instead of reading.
constexpr const char* kSorteio = "SELECT random() AS r, Descricao FROM tblPapel WHERE Papel = ?";

std::string Sorteado(AmbienteCarga& amb, bool texto, const std::string& papel = "PETR4") {
  if (!texto) {
    const Resultado r = AbreConsulta(amb.Programa(), kSorteio, 1, "PETR4", {papel});
    return r.Vazio() ? "-" : r[0].Texto("r") + "|" + r[0].Texto("Descricao");
  }
  std::string lido = "-";
  PercorreConsultaTexto(amb.Programa(), kSorteio, 1, "PETR4", {papel}, [&](std::span<const std::string_view> l) {
    lido = std::string(l[0]) + "|" + std::string(l[1]);
    return true;
  });
  return lido;
}

// Rows run ahead serve the same query once, and only while nothing can have
// changed what it reads: another connection's commit, another statement on
// the connection, other parameters, or a file moved aside all make it read.
TEST(LeituraAdiantada, ServeAMesmaConsultaUmaVezComOBancoComoEstava) {
  struct Caso {
    const char* nome;
    std::function<void(AmbienteCarga&)> entre;
    bool serve;
    const char* descricao;  // what the query then reads
  } casos[] = {
      {"nada", [](AmbienteCarga&) {}, true, "UM"},
      {"outra conexao grava", [](AmbienteCarga& a) { a.GravaPapel("PETR4", "DOIS"); }, false, "DOIS"},
      {"outra conexao grava outra tabela",
       [](AmbienteCarga& a) { a.GravaDias("PETR4", {DiaHistorico{20240102, 1, 1, 1, 1, 1, 1, 1}}); }, false, "UM"},
      {"outra consulta antes",
       [](AmbienteCarga& a) { AbreConsulta(a.Programa(), "SELECT 1", 1, "PETR4"); }, false, "UM"},
      {"arquivo posto de lado",
       [](AmbienteCarga& a) {
         ASSERT_TRUE(MoveBancoDeLado(teste::RelogioDaMaquina(), CaminhoBanco(PapelBanco::BancoPapel, "PETR4")));
         a.GravaPapel("PETR4", "TRES");
       },
       false, "TRES"},
  };
  for (const bool texto : {false, true}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nome) + (texto ? " (texto)" : ""));
      AmbienteCarga amb;
      amb.GravaPapel("PETR4", "UM");
      AbreConexaoAntecipada(1, "PETR4");
      std::string adiantado;
      {
        LeituraAdiantada adiantada;
        adiantado = Sorteado(amb, texto);
      }
      ASSERT_NE(adiantado, "-");
      c.entre(amb);
      const std::string lido = Sorteado(amb, texto);
      EXPECT_EQ(lido == adiantado, c.serve);
      EXPECT_EQ(lido.substr(lido.find('|') + 1), c.descricao);
      EXPECT_NE(Sorteado(amb, texto), lido);  // served once only
    }
  }
}

// Rows run ahead one way (whole rows, or texts row by row) or with other
// parameters do not serve another, and running ahead obtains no file.
TEST(LeituraAdiantada, SoAMesmaFormaEParametrosENenhumArquivoFeito) {
  AmbienteCarga amb;
  amb.GravaPapel("PETR4", "UM");
  AbreConexaoAntecipada(1, "PETR4");
  std::string adiantado;
  {
    LeituraAdiantada adiantada;
    adiantado = Sorteado(amb, false);
    EXPECT_FALSE(AbreConsulta(amb.Programa(), "SELECT 1", 1, "ITUB4").ok);
  }
  EXPECT_FALSE(std::filesystem::exists(CaminhoBanco(PapelBanco::BancoPapel, "ITUB4")));
  EXPECT_NE(Sorteado(amb, true), adiantado);
  {
    LeituraAdiantada adiantada;
    adiantado = Sorteado(amb, false);
  }
  EXPECT_EQ(Sorteado(amb, false, "VALE3"), "-");
  EXPECT_NE(Sorteado(amb, false), adiantado);  // the other query dropped it
}

// A load after its reads were run ahead ends as a load that read everything
// then, whether the database stayed as it was or changed in between.
TEST(CargaAdiantada, CargaIgualAUmaQueLeuTudoNaHora) {
  struct Caso {
    const char* nome;
    const char* papel;
    std::function<void(AmbienteCarga&)> entre;
  } casos[] = {
      {"IBOV como estava", "IBOV", [](AmbienteCarga&) {}},
      {"papel como estava", "PETR4", [](AmbienteCarga&) {}},
      {"IBOV com um dia novo", "IBOV",
       [](AmbienteCarga& a) { a.GravaDias("IBOV", {DiaHistorico{20240314, 500, 600, 400, 550, 9, 9, 9}}); }},
      {"papel com um dia novo", "PETR4",
       [](AmbienteCarga& a) { a.GravaDias("PETR4", {DiaHistorico{20240314, 500, 600, 400, 550, 9, 9, 9}}); }},
      {"papel com outra descricao", "PETR4", [](AmbienteCarga& a) { a.GravaPapel("PETR4", "NOVA"); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto carrega = [&](bool adiantar) {
      AmbienteCarga amb;
      amb.GravaDias(c.papel, GeraHistorico(5, 900, 20200102));
      amb.GravaPapel(c.papel, "PRIMEIRA");
      GravaConfig("Quorvex", "Pref", "PAPEL-1-1", c.papel);
      if (adiantar) {
        AbreConexaoAntecipada(1, c.papel);
        CargaAdiantada leitura(1);
        while (leitura.Passo(amb.Programa())) {
        }
      }
      c.entre(amb);
      auto e = AmbienteCarga::Janela(c.papel);
      e.mnuCotad = true;
      e.megaHist = false;
      auto g = amb.Carga();
      EXPECT_EQ(CarregaPapel(e, g), FimCarga::Carregada);
      return e;
    };
    const EstadoJanelaGrafico lida = carrega(false);
    const EstadoJanelaGrafico adiantada = carrega(true);
    EXPECT_GT(lida.serie.n(), 700);
    EXPECT_TRUE(adiantada.serie == lida.serie);
    EXPECT_EQ(adiantada.valores.titulo, lida.valores.titulo);
    EXPECT_EQ(adiantada.d0, lida.d0);
    EXPECT_EQ(adiantada.menorMinimo, lida.menorMinimo);
    EXPECT_EQ(adiantada.avisoCarga, lida.avisoCarga);
  }
}

}  // namespace
}  // namespace qv
