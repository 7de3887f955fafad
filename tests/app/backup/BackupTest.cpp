int backupPlaceholderTest;
