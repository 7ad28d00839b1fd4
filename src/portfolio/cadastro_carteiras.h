#pragma once
// The named portfolios of tblCarteira: listing them for the chooser, and
// creating, renaming and deleting one. Names are the same name when they
// differ only in letter case or accents ("Padrão" and "padrao"). Every
// change is one transaction, so two windows creating at once cannot take
// one code twice.
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

class BancoDados;

struct ItemCarteira {
  int64_t codigo = 0;
  std::string nome;
};

// Every portfolio in alphabetical order of its name, as a reader sorts
// (case and accents aside).
std::vector<ItemCarteira> LeCarteiras(BancoDados& banco);

// The longest name the column keeps.
inline constexpr size_t kMaximoNomeCarteira = 50;

enum class FimCadastro {
  Feito,
  NomeEmUso,      // another portfolio (or, for a rename, this one) has the name
  NomeLongo,      // more than kMaximoNomeCarteira characters
  UnicaCarteira,  // the last portfolio is never deleted
  ComOperacoes,   // a portfolio with operations is never deleted
  Falhou,         // the database refused the change; nothing changed
};

struct ResultadoCadastro {
  FimCadastro fim = FimCadastro::Falhou;
  int64_t codigo = 0;  // the new portfolio's code
};

// A new portfolio with the highest code plus one (1 for an empty table).
ResultadoCadastro CriaCarteira(BancoDados& banco, const std::string& nome);
ResultadoCadastro RenomeiaCarteira(BancoDados& banco, int64_t codigo, const std::string& nome);

// Whether the portfolio may be deleted (asked before the question).
FimCadastro PodeExcluirCarteira(BancoDados& banco, int64_t codigo);
// Deletes the portfolio with its deposits and withdrawals, checking again.
ResultadoCadastro ExcluiCarteira(BancoDados& banco, int64_t codigo);

// Texts of the commands, in the system's words.
std::string MensagemNomeEmUso(const std::string& nome, bool renomeando);
std::string MensagemComOperacoes();

}  // namespace qv
