#pragma once
// The portfolio's local backups: a backup is a whole copy of borcart.mdb
// (".bku"); a restore takes such a file, or the member "borcart.mdb" of a
// zip archive, checks that it is a sound portfolio database, keeps a copy of
// the current file in the Backup folder and only then puts the backup in
// its place. Whatever goes wrong before that last step leaves the current
// portfolio as it was.
//
// A restore runs in two steps around the window's connection: PreparaRestauracao
// while the connection is open (the backup is copied or unpacked into a
// private work folder and checked there), InstalaRestauracao once the
// process's own connection is closed (the copy of the current file, then
// the replacement under the database's lock). DescartaRestauracao removes
// the work folder on every way out.
#include <cstdint>
#include <string>

#include "platform/relogio.h"

namespace qv {

// Writes the whole portfolio database `banco` to `destino` (replaced only
// once the copy is complete). False with the reason in `erro`. The
// temporaries that earlier, killed backups to `destino` left beside it are
// removed first.
bool GravaBackupCarteira(const std::string& banco, const std::string& destino, std::string* erro = nullptr);

enum class FalhaRestauracao {
  Nenhuma,
  SemBackupNoZip,   // the archive holds no member "borcart.mdb"
  ZipRecusado,      // the archive cannot be read or holds a member that may not be unpacked
  GrandeDemais,     // beyond the size a portfolio database may have
  ArquivoInvalido,  // not a database, damaged, or without the portfolio's tables
  EmUso,            // another process of ours holds the portfolio open
  Gravacao,         // the work folder, the copy or the replacement could not be written
};

struct Restauracao {
  FalhaRestauracao falha = FalhaRestauracao::Nenhuma;
  std::string detalhe;      // why, in the system's words, for the message
  std::string pasta;        // the work folder (empty when none was made)
  std::string candidato;    // the checked database inside it
  std::string copiaAtual;   // where the current file was kept (after InstalaRestauracao)
  bool Ok() const { return falha == FalhaRestauracao::Nenhuma; }
};

// The most a backup (or the member unpacked from an archive) may hold.
inline constexpr uint64_t kLimiteBackupCarteira = 256ull << 20;

// The work folder's name: the date and time as the system writes them with
// "/" as "-", ":" as "." and the blank as "_" ("19-12-2026_17.05.09").
std::string NomePastaRestauracao(const DataHora& agora);

// True when the name ends in ".zip", whatever the letter case.
bool EhArquivoZip(const std::string& caminho);

// The five tables, a clean integrity check and a file that SQLite reads.
// `detalhe` gets what is wrong.
bool VerificaBancoCarteira(const std::string& caminho, std::string* detalhe = nullptr);

// Step one: a new private folder in `pastaBackup` named after `agora`,
// holding the chosen backup (a copy of a backup file, or the member
// "borcart.mdb" of a zip archive, every member unpacked without its folders
// and refused whole when one may not be), checked.
Restauracao PreparaRestauracao(const std::string& escolhido, const std::string& pastaBackup, const DataHora& agora,
                               uint64_t limite = kLimiteBackupCarteira);

// Step two, with the process's connection to `banco` closed: keeps a copy of
// the current file in `pastaBackup`, then puts the candidate in its place.
void InstalaRestauracao(Restauracao& r, const std::string& banco, const std::string& pastaBackup,
                        const DataHora& agora);

// Removes the work folder and what it holds.
void DescartaRestauracao(Restauracao& r);

// The message of a failed restore, in the system's words, and its title.
std::string MensagemFalhaRestauracao(const Restauracao& r);

}  // namespace qv
