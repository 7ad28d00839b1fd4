#pragma once
// A program folder with the databases a load reads, generated in the test:
// the main database (IBOV rows scrambled), per-symbol databases, the support
// and portfolio databases; the main web site pointed at a local stand-in that
// answers nothing, so a missing file is never fetched from anywhere else.
#include "chart/carga/ajuste_eventos.h"
#include "chart/carga/carrega_papel.h"
#include "common/embaralha.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "historico_teste.h"
#include "rotinas_falsas.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/relogio_teste.h"

namespace qv::teste {

// The database program of a load on a clock of the test's.
class BancoNoRelogio : public BancoMinimo {
 public:
  explicit BancoNoRelogio(const Relogio& relogio) : relogio_(relogio) {}
  const Relogio& RelogioDoPrograma() const override { return relogio_; }

 private:
  const Relogio& relogio_;
};

class AmbienteCarga {
 public:
  AmbienteCarga() : relogio_(DataHora{2024, 3, 15, 10, 0, 0, 0}) {
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor_.Base());
    SessaoAtual() = Sessao{};
    SessaoAtual().SiteServico = "http://127.0.0.1";
    for (PapelBanco p : {PapelBanco::BancoPrincipal, PapelBanco::BancoModelo, PapelBanco::BancoSuporte,
                         PapelBanco::BancoCarteira}) {
      BancoDados b;
      EXPECT_TRUE(b.Abre(CaminhoBanco(p), true));
      CriaTabelasConhecidas(b, p);
      if (p == PapelBanco::BancoCarteira)
        b.Executa("CREATE TABLE tblCart (Ativo TEXT COLLATE NOCASE, Data1 TEXT, Data2 TEXT, Fechado INTEGER)");
    }
  }

  RelogioFixo& Relogio() { return relogio_; }
  // The database program of the load, on this clock.
  BancoNoRelogio& Programa() { return programa_; }
  // The window's side of a load, on this clock.
  CargaFalsa Carga() {
    CargaFalsa g;
    g.relogioUsado = &relogio_;
    g.bancoUsado = &programa_;
    return g;
  }

  // A connection to the database of the symbol ("IBOV": the main one).
  BancoDados Banco(const std::string& simbolo) {
    BancoDados b;
    const bool principal = simbolo == "IBOV";
    if (!principal) VerificaBanco(programa_, simbolo);
    EXPECT_TRUE(b.Abre(principal ? CaminhoBanco(PapelBanco::BancoPrincipal)
                                 : CaminhoBanco(PapelBanco::BancoPapel, simbolo)));
    return b;
  }

  // Stores the days as tblCot rows (scrambled in the main database) and,
  // with dolar, their tblDolar rates in the same database.
  void GravaDias(const std::string& simbolo, const std::vector<DiaHistorico>& dias, bool dolar = false) {
    BancoDados b = Banco(simbolo);
    const bool principal = simbolo == "IBOV";
    Transacao t(b);
    for (const auto& x : dias) {
      LinhaCotacao l = LinhaDe(x, simbolo);
      if (principal)
        for (std::string* c : {&l.Abert, &l.Max, &l.Min, &l.Fech, &l.Reais, &l.Vol, &l.Neg})
          if (*c != "V") *c = Embaralha(*c);
      EXPECT_TRUE(b.GravaPorChave("tblCot", {{"Papel", l.Papel}, {"Data", l.Data}},
                                  {{"Abert", l.Abert}, {"Max", l.Max}, {"Min", l.Min}, {"Fech", l.Fech},
                                   {"Reais", l.Reais}, {"Vol", l.Vol}, {"Neg", l.Neg}}));
      if (dolar) {
        EXPECT_TRUE(b.GravaPorChave("tblDolar", {{"Data", l.Data}}, {{"Valor", std::to_string(x.valorDolar)}}));
      }
    }
    t.Confirma();
  }

  void GravaPapel(const std::string& simbolo, const std::string& descricao) {
    BancoDados b = Banco(simbolo);
    b.GravaPorChave("tblPapel", {{"Papel", simbolo}}, {{"Descricao", descricao}});
  }

  void GravaEvento(const std::string& simbolo, const EventoCorporativo& e) {
    BancoDados b = Banco(simbolo);
    EXPECT_TRUE(b.Executa(
        "INSERT INTO tblEX (Papel, Data, Tipo, RazaoVol, Perc, PrecoNovo, Libera) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {e.Papel, e.Data, e.Tipo, e.RazaoVol, e.Perc, e.PrecoNovo, e.Libera}));
  }

  void GravaDolarPrincipal(const std::string& data, int64_t valor) {
    BancoDados b = Banco("IBOV");
    b.GravaPorChave("tblDolar", {{"Data", data}}, {{"Valor", std::to_string(valor)}});
  }

  // A window ready to load, on the symbol, daily, corrections off.
  static EstadoJanelaGrafico Janela(const std::string& ticker, Periodo periodo = Periodo::Diario) {
    EstadoJanelaGrafico e;
    e.pronta = true;
    e.valores.ticker = ticker;
    e.valores.periodo = periodo;
    e.valores.intervalo = "5";
    e.mnuCotad = false;
    e.megaHist = true;
    return e;
  }

 private:
  PastaTemporaria pasta_;
  ServidorWebTeste servidor_;
  RelogioFixo relogio_;
  BancoNoRelogio programa_{relogio_};
};

}  // namespace qv::teste
