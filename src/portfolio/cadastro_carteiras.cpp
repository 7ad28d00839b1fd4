/*
 * Keeps the list of named portfolios in tblCarteira. Creating, renaming and deleting each run
 * their checks and their writes inside one Transacao, so what was checked still holds when the row
 * is written. A result starts as Falhou and becomes Feito or a refusal on the way; leaving before
 * Confirma succeeds leaves the table as it was. Name comparison and list order both rest on
 * ChaveNomeCarteira.
 */
#include "portfolio/cadastro_carteiras.h"

#include <algorithm>
#include <optional>

#include "platform/banco_dados.h"
#include "portfolio/nomes_carteira.h"

namespace qv {

namespace {

bool NomeEmUso(BancoDados& banco, const std::string& nome) {
  const std::string chave = ChaveNomeCarteira(nome);
  for (const auto& l : banco.Consulta("SELECT Carteira FROM tblCarteira"))
    if (ChaveNomeCarteira(l.Texto("Carteira")) == chave) return true;
  return false;
}

// Characters as the user counts them, not bytes.
size_t Caracteres(const std::string& s) {
  // Counts the bytes that do not continue a UTF-8 sequence, that is, those whose top two bits are
  // not 10. "Padrão" takes 7 bytes, but the second byte of "ã" is skipped, giving 6.
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Why a name may not be written (inside the caller's transaction).
std::optional<FimCadastro> NomeRecusado(BancoDados& banco, const std::string& nome) {
  // Exactly 50 characters pass; 51 are refused, before the table is read.
  if (Caracteres(nome) > kMaximoNomeCarteira) return FimCadastro::NomeLongo;
  if (NomeEmUso(banco, nome)) return FimCadastro::NomeEmUso;
  return std::nullopt;
}

}  // namespace

std::vector<ItemCarteira> LeCarteiras(BancoDados& banco) {
  std::vector<ItemCarteira> v;
  for (const auto& l : banco.Consulta("SELECT Codigo, Carteira FROM tblCarteira"))
    v.push_back({l["Codigo"].Inteiro(), l.Texto("Carteira")});
  std::stable_sort(v.begin(), v.end(), [](const ItemCarteira& a, const ItemCarteira& b) {
    const std::string ka = ChaveNomeCarteira(a.nome), kb = ChaveNomeCarteira(b.nome);
    // Names with equal keys fall back to comparing their bytes, so their order does not depend on
    // how the table returned them.
    return ka != kb ? ka < kb : a.nome < b.nome;
  });
  return v;
}

ResultadoCadastro CriaCarteira(BancoDados& banco, const std::string& nome) {
  ResultadoCadastro r;
  Transacao t(banco);
  if (!t.Iniciada()) return r;
  if (const auto recusa = NomeRecusado(banco, nome)) {
    r.fim = *recusa;
    return r;
  }
  const Valor maior = banco.ConsultaValor("SELECT Codigo FROM tblCarteira ORDER BY Codigo DESC LIMIT 1");
  // Codes 0 and 3 give 4: gaps are not filled.
  const int64_t codigo = maior.EhNulo() ? 1 : maior.Inteiro() + 1;
  if (!banco.Executa("INSERT INTO tblCarteira (Codigo, Carteira) VALUES (?, ?)", {codigo, nome}) || !t.Confirma())
    return r;
  r.fim = FimCadastro::Feito;
  r.codigo = codigo;
  return r;
}

ResultadoCadastro RenomeiaCarteira(BancoDados& banco, int64_t codigo, const std::string& nome) {
  ResultadoCadastro r;
  r.codigo = codigo;
  Transacao t(banco);
  if (!t.Iniciada()) return r;
  // The row being renamed is compared too, so changing only the case or accents of its own name
  // gives NomeEmUso.
  if (const auto recusa = NomeRecusado(banco, nome)) {
    r.fim = *recusa;
    return r;
  }
  // An UPDATE that matches no row still succeeds, so Alteradas is what reveals that the code does
  // not exist.
  if (!banco.Executa("UPDATE tblCarteira SET Carteira = ? WHERE Codigo = ?", {nome, codigo}) ||
      banco.Alteradas() == 0 || !t.Confirma())
    return r;
  r.fim = FimCadastro::Feito;
  return r;
}

FimCadastro PodeExcluirCarteira(BancoDados& banco, int64_t codigo) {
  const Valor n = banco.ConsultaValor("SELECT count(*) FROM tblCarteira");
  if (n.EhNulo()) return FimCadastro::Falhou;
  // Tested before the operations, so a sole portfolio that has operations reports UnicaCarteira.
  if (n.Inteiro() <= 1) return FimCadastro::UnicaCarteira;
  const Valor ops = banco.ConsultaValor("SELECT count(*) FROM tblCart WHERE Carteira = ?", {codigo});
  if (ops.EhNulo()) return FimCadastro::Falhou;
  return ops.Inteiro() > 0 ? FimCadastro::ComOperacoes : FimCadastro::Feito;
}

ResultadoCadastro ExcluiCarteira(BancoDados& banco, int64_t codigo) {
  ResultadoCadastro r;
  r.codigo = codigo;
  Transacao t(banco);
  if (!t.Iniciada()) return r;
  r.fim = PodeExcluirCarteira(banco, codigo);
  if (r.fim != FimCadastro::Feito) return r;
  // Its deposits and withdrawals go with it: a portfolio made later with the
  // same code must not find them.
  if (!banco.Executa("DELETE FROM tblCarteira WHERE Codigo = ?", {codigo}) ||
      !banco.Executa("DELETE FROM tblAplic WHERE Carteira = ?", {codigo}) || !t.Confirma()) {
    // The check above left Feito in r.fim, so a failed delete must overwrite it.
    r.fim = FimCadastro::Falhou;
    return r;
  }
  return r;
}

std::string MensagemNomeEmUso(const std::string& nome, bool renomeando) {
  return "Não é possível adicionar uma Carteira de nome \"" + nome + "\".\r\n" +
         (renomeando ? "Já existe outra Carteira com este nome cadastrada." : "Já existe uma Carteira com este nome cadastrada.");
}

std::string MensagemComOperacoes() {
  return "Antes de excluir a Carteira todas as linhas devem ser removidas.\r\n\r\nNas \"Operações Abertas\" e no "
         "\"Histórico de Operações\".";
}

}  // namespace qv
