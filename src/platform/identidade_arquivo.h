#pragma once
// Which file a path named when it was looked at, and as it was then: a
// connection kept open on a database serves again only while its path still
// names that very file, unchanged (device, inode, size, modification time);
// a file moved aside, replaced or written over since is opened afresh.
#include <sys/stat.h>

#include <optional>
#include <string>

namespace qv {

struct IdentidadeArquivo {
  dev_t dispositivo = 0;
  ino_t inode = 0;
  off_t tamanho = 0;
  timespec modificado{};
  bool operator==(const IdentidadeArquivo& o) const {
    return dispositivo == o.dispositivo && inode == o.inode && tamanho == o.tamanho &&
           modificado.tv_sec == o.modificado.tv_sec && modificado.tv_nsec == o.modificado.tv_nsec;
  }
};

// The file `caminho` names now; nothing when it cannot be looked at.
inline std::optional<IdentidadeArquivo> IdentidadeDe(const std::string& caminho) {
  struct stat st {};
  if (::stat(caminho.c_str(), &st) != 0) return std::nullopt;
  return IdentidadeArquivo{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

}  // namespace qv
