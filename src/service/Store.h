#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "service/Account.h"

namespace service {

/// The accounts and the click counts, in one SQLite file. Every failure is an exception.
class Store {
    class Connection;

public:
    /// Creates the file when it is missing, and refuses, untouched, one that is damaged or of another schema.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    /// Sole access to the store. Nothing is kept without `commit`, which returns once the disk has it.
    class Transaction {
    public:
        explicit Transaction(Store& store);
        ~Transaction();

        std::optional<Account> load(const std::string& custno);
        /// The device id counts first, then the advertising id; an empty one matches nothing.
        std::optional<std::string> findNumber(const Device& device);
        void save(const Account& account);
        void remove(const std::string& custno);
        void countClick(const std::string& game, const std::string& kind);
        void commit();

    private:
        std::lock_guard<std::mutex> _lock;
        Connection& _db;
        bool _committed = false;
    };

private:
    std::mutex _mutex;
    std::unique_ptr<Connection> _db;
};

}  // namespace service
