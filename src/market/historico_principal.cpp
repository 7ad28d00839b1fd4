/*
 * Copies one symbol's daily quotes, description row, corporate events and the dollar rates from
 * the main database into the symbol's own. The source is read into memory and closed before the
 * target is opened, so the two connections made here are never open together. Writing is a chain
 * on `ok`: the first failure skips the remaining statements and the commit. NoBancoPrincipal is a
 * separate lookup that tells whether there is anything to copy.
 */
#include "market/historico_principal.h"

#include "common/embaralha.h"
#include "data/con_db.h"
#include "platform/banco_dados.h"

#include <span>
#include <string_view>
#include <vector>

namespace qv {
namespace {

// A skip row keeps its marker: every value "V" in the main database, "V"
// then zeros in a symbol's database.
bool LinhaDeSalto(const std::vector<std::string>& v) {
  // Starts after Papel and Data. Index 7, Vol, must be "V" like the prices.
  for (size_t i = 2; i < v.size(); ++i)
    if (i != 6 && i != 8 && v[i] != "V") return false;  // Reais and Neg may differ
  return true;
}

}  // namespace

CopiaHistorico CopiaHistoricoPrincipal(ProgramaDoBanco& programa, const std::string& simbolo) {
  CopiaHistorico r;
  const std::string destino = CaminhoBanco(PapelBanco::BancoPapel, simbolo);
  if (destino.empty()) {
    r.erro = "ativo inválido: " + simbolo;
    return r;
  }
  // Has to come before any write: for IBOV the target is the source itself, and the delete below
  // would hit the main quotes.
  if (SimboloParaArquivo(simbolo) == "IBOV") {
    r.ok = true;
    return r;
  }
  VerificaBanco(programa, simbolo);
  const std::string papel = SimboloParaArquivo(simbolo);

  BancoDados principal;
  if (!principal.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), false)) {
    r.erro = "não foi possível abrir o banco de cotações: " + principal.UltimoErro();
    return r;
  }
  // Columns in the order of tblCot: Papel, Data, Abert, Max, Min, Fech,
  // Reais, Vol, Neg.
  std::vector<std::vector<std::string>> cotacoes;
  const bool lidas = principal.ParaCadaLinhaTexto(
      "SELECT Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg FROM tblCot "
      "WHERE Papel = ? AND length(Data) = 8 ORDER BY Data",
      {papel}, [&](std::span<const std::string_view> c) {
        std::vector<std::string> v(c.begin(), c.end());
        // Tested on the values as stored, before any unscrambling. Abert keeps its "V" and indexes
        // 3 to 8 become "0", the form a symbol's database uses.
        if (LinhaDeSalto(v)) {
          for (size_t i = 3; i < v.size(); ++i) v[i] = "0";
        } else {
          // A "V" or an empty value in an ordinary row is a plain marker, not scrambled text, and
          // passes through unchanged.
          for (size_t i = 2; i < v.size(); ++i)
            if (v[i] != "V" && !v[i].empty()) v[i] = Desembaralha(v[i]);
        }
        cotacoes.push_back(std::move(v));
        return true;
      });
  const Resultado papelLinha = principal.Consulta(
      "SELECT Papel, Descricao, Cotacao, Venc, Exerc FROM tblPapel WHERE Papel = ?", {papel});
  const Resultado eventos = principal.Consulta(
      "SELECT Papel, Data, Tipo, RazaoVol, Perc, PrecoNovo, Libera FROM tblEX WHERE Papel = ?", {papel});
  const Resultado dolar = principal.Consulta("SELECT Data, Valor FROM tblDolar");
  if (!lidas) {
    r.erro = "não foi possível ler as cotações de " + papel + ": " + principal.UltimoErro();
    return r;
  }
  principal.Fecha();
  // Returns before the target is opened, so a symbol the main database does not know keeps the
  // daily rows it already has.
  if (cotacoes.empty()) {
    r.ok = true;
    return r;
  }

  BancoDados banco;
  if (!banco.Abre(destino, false)) {
    r.erro = "não foi possível abrir " + destino + ": " + banco.UltimoErro();
    return r;
  }
  CriaTabelasConhecidas(banco, PapelBanco::BancoPapel);
  Transacao t(banco);
  bool ok = t.Iniciada();
  // The same filter as the read: daily rows absent from the main database go, while rows whose
  // Data has another length stay.
  ok = ok && banco.Executa("DELETE FROM tblCot WHERE Papel = ? AND length(Data) = 8", {papel});
  for (const auto& v : cotacoes) {
    if (!ok) break;
    ok = banco.Executa(
        "INSERT OR REPLACE INTO tblCot (Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
  }
  auto texto = [](const Linha& l, const char* c) { return l[c]; };
  // Without a description row in the main database the symbol keeps its own.
  if (!papelLinha.Vazio()) {
    const Linha& l = papelLinha[0];
    ok = ok && banco.Executa("DELETE FROM tblPapel WHERE Papel = ?", {papel});
    ok = ok && banco.Executa("INSERT INTO tblPapel (Papel, Descricao, Cotacao, Venc, Exerc) VALUES (?, ?, ?, ?, ?)",
                             {texto(l, "Papel"), texto(l, "Descricao"), texto(l, "Cotacao"), texto(l, "Venc"),
                              texto(l, "Exerc")});
  }
  // Events are replaced as a set, so one that is gone from the main database disappears here too.
  ok = ok && banco.Executa("DELETE FROM tblEX WHERE Papel = ?", {papel});
  for (size_t i = 0; ok && i < eventos.Tamanho(); ++i) {
    const Linha& l = eventos[i];
    ok = banco.Executa(
        "INSERT INTO tblEX (Papel, Data, Tipo, RazaoVol, Perc, PrecoNovo, Libera) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {texto(l, "Papel"), texto(l, "Data"), texto(l, "Tipo"), texto(l, "RazaoVol"), texto(l, "Perc"),
         texto(l, "PrecoNovo"), texto(l, "Libera")});
  }
  // The rates belong to no symbol, so the whole table is copied. Nothing is deleted first: dates
  // found just in the target remain.
  for (size_t i = 0; ok && i < dolar.Tamanho(); ++i) {
    const Linha& l = dolar[i];
    ok = banco.Executa("INSERT OR REPLACE INTO tblDolar (Data, Valor) VALUES (?, ?)",
                       {texto(l, "Data"), texto(l, "Valor")});
  }
  ok = ok && t.Confirma();
  if (!ok) {
    r.erro = "não foi possível gravar o histórico de " + papel + ": " + banco.UltimoErro();
    return r;
  }
  r.ok = true;
  // Counts quote rows, skip rows included; events and dollar rates are not in it.
  r.linhas = static_cast<int>(cotacoes.size());
  return r;
}

bool NoBancoPrincipal(const std::string& simbolo) {
  const std::string papel = SimboloParaArquivo(simbolo);
  if (papel.empty()) return false;
  BancoDados principal;
  // A false result can also mean that the main database did not open, not just that the symbol has
  // no daily rows.
  if (!principal.Abre(CaminhoBanco(PapelBanco::BancoPrincipal), false)) return false;
  return !principal.ConsultaValor("SELECT 1 FROM tblCot WHERE Papel = ? AND length(Data) = 8 LIMIT 1", {papel})
              .EhNulo();
}

}  // namespace qv
